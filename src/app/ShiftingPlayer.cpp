/*
 * Turns the current view of the race into at most one press of a HUD control per call. Nothing is
 * remembered between calls, so a press is repeated for as long as the view still asks for it.
 */
#include "app/ShiftingPlayer.h"

#include "data/GameData.h"

namespace app {
namespace {
std::string GearControl(int gear) { return "gear" + std::to_string(gear); }
}  // namespace

void ShiftingPlayer::Race(const RaceView& view, HudPresser& hud) {
    switch (view.stage) {
        case RaceStage::Lights:
            if (view.gear == 0) hud.Press(GearControl(1));
            break;
        case RaceStage::Strip:
            if (view.gear == 0) {
                hud.Press(GearControl(1));
            } else {
                ShiftUp(view, hud);
            }
            break;
        case RaceStage::Perform:
            if (view.nitroCharges > 0) hud.Press("nitro");
            break;
        case RaceStage::Other: break;
    }
}

void ShiftingPlayer::ShiftUp(const RaceView& view, HudPresser& hud) const {
    // In the top gear there is no gear above whose bands the rule could judge.
    if (!view.table || view.gear >= view.gearCount) return;
    const CarRankData* leaving = view.table->GearBands(view.gear);
    const CarRankData* next = view.table->GearBands(view.gear + 1);
    if (!leaving || !next) return;
    // In gear 2 the rule compares the bands of gears 2 and 3, and a yes presses "gear3".
    if (rule_(view.speed, *leaving, *next)) hud.Press(GearControl(view.gear + 1));
}

}  // namespace app
