/*
 * Lets other code reach the play scene's parts without holding references. Each lookup starts from
 * the live controller and gives null, false or 0 when there is none.
 */
#include "flow/Reach.h"

#include "camera/CameraManage.h"
#include "car/Player.h"
#include "car/PlayerMove.h"
#include "flow/GameManager.h"
#include "hud/PlayUI.h"

namespace Reach {
namespace {

template <class Piece>
Piece* Field(eng::Ref<Piece> GameManager::*field) {
    // Takes the field as a pointer to member, so the null check on the controller is written once
    // for all the parts.
    GameManager* flow = Flow();
    return flow ? (flow->*field).get() : nullptr;
}

}  // namespace

GameManager* Flow() { return GameManager::instance.get(); }
PlayerMove* GearModel() { return Field(&GameManager::playerMove); }
PlayUI* Hud() { return Field(&GameManager::playUI); }
Player* Car() { return Field(&GameManager::player); }
CameraManage* ChaseCamera() { return Field(&GameManager::cameraManage); }

// False without a controller, even for Prepare, so no phase holds outside a race.
bool InPhase(GamePhase phase) {
    const GameManager* flow = Flow();
    return flow && flow->gp == phase;
}

int GradeCount() {
    const GameManager* flow = Flow();
    return flow ? flow->carDate.GradeCount : 0;
}

}  // namespace Reach
