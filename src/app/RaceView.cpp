#include "app/RaceView.h"

#include "car/PlayerMove.h"
#include "flow/G.h"
#include "flow/GameManager.h"

namespace app {
namespace {

RaceStage StageOf(GamePhase phase) {
    switch (phase) {
        case GamePhase::Start: return RaceStage::Lights;
        case GamePhase::Play: return RaceStage::Strip;
        case GamePhase::Perform: return RaceStage::Perform;
        default: return RaceStage::Other;
    }
}

}  // namespace

std::optional<RaceView> ReadRaceView() {
    const GameManager* game = GameManager::instance.get();
    const PlayerMove* move = game ? game->playerMove.get() : nullptr;
    if (!move) return std::nullopt;
    RaceView view;
    view.stage = StageOf(game->gp);
    view.speed = move->speed;
    view.gear = static_cast<int>(move->carCurGrade);
    view.gearCount = game->carDate.GradeCount;
    view.nitroCharges = move->nitrogenNum;
    view.table = G::dc.gd ? &*G::dc.gd : nullptr;
    return view;
}

}  // namespace app
