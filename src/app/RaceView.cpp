#include "app/RaceView.h"

#include "car/PathFollower.h"
#include "car/Player.h"
#include "car/PlayerMove.h"
#include "flow/G.h"
#include "flow/GameManager.h"
#include "flow/Reach.h"

namespace app {
namespace {

// The strip is the part of Play in which the car drives on its wheels, before its carrier
// takes a path at the ramp.
RaceStage StageOf(const GameManager& game) {
    switch (game.gp) {
        case GamePhase::Start: return RaceStage::Lights;
        case GamePhase::Play: {
            const PathFollower* follower = game.player ? game.player->pathFollower.get() : nullptr;
            return follower && follower->pathCreator ? RaceStage::Other : RaceStage::Strip;
        }
        case GamePhase::Perform: return RaceStage::Perform;
        default: return RaceStage::Other;
    }
}

}  // namespace

std::optional<RaceView> ReadRaceView() {
    const GameManager* game = Reach::Flow();
    const PlayerMove* move = game ? game->playerMove.get() : nullptr;
    if (!move || !G::dc.gd) return std::nullopt;
    RaceView view;
    view.stage = StageOf(*game);
    view.speed = move->speed;
    view.gear = static_cast<int>(move->carCurGrade);
    view.gearCount = game->carDate.GradeCount;
    view.nitroCharges = move->nitrogenNum;
    view.table = &*G::dc.gd;
    return view;
}

}  // namespace app
