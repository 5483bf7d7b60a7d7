/*
 * Each poll lets the player decide first and then polls the press source that the HUD presser
 * feeds, so a tap can go out in the frame that chose it.
 */
#include "app/AutoPlayDriver.h"

#include "platform/core/Engine.h"

namespace app {

AutoPlayDriver::AutoPlayDriver(std::unique_ptr<AutoPlayer> player, RaceReader readRace)
    : player_(std::move(player)), readRace_(std::move(readRace)) {}

void AutoPlayDriver::Poll(eng::Input& input, std::deque<eng::InputEvent>& out) {
    const uint64_t loads = eng::Engine::Current().SceneLoadCount();
    if (loads != sceneLoads_) {
        sceneLoads_ = loads;
        hud_.Forget();
    }
    // A built-in player waits out a pause (a script's) with the race.
    if (!eng::Engine::Current().Paused()) Decide();
    // Runs in a pause too; only new decisions are held back.
    presses_.Poll(input, out);
}

void AutoPlayDriver::Decide() {
    // The first control found ends the frame's decision, so at most one is pressed and the race is
    // not handed over.
    for (const std::string& control : {std::string("start"), player_->RewardControl(), std::string("retry")}) {
        if (HudPresser::IsOnScreen(control)) {
            hud_.Press(control);
            return;
        }
    }
    if (const std::optional<RaceView> view = readRace_()) player_->Race(*view, hud_);
}

}  // namespace app
