#include "flow/Reach.h"

#include "camera/CameraManage.h"
#include "car/Player.h"
#include "car/PlayerMove.h"
#include "flow/GameManager.h"
#include "hud/PlayUI.h"

namespace Reach {

GameManager* Flow() { return GameManager::instance.get(); }

PlayerMove* GearModel() {
    GameManager* flow = Flow();
    return flow ? flow->playerMove.get() : nullptr;
}

PlayUI* Hud() {
    GameManager* flow = Flow();
    return flow ? flow->playUI.get() : nullptr;
}

Player* Car() {
    GameManager* flow = Flow();
    return flow ? flow->player.get() : nullptr;
}

CameraManage* ChaseCamera() {
    GameManager* flow = Flow();
    return flow ? flow->cameraManage.get() : nullptr;
}

bool InPhase(GamePhase phase) {
    const GameManager* flow = Flow();
    return flow && flow->gp == phase;
}

int GradeCount() {
    const GameManager* flow = Flow();
    return flow ? flow->carDate.GradeCount : 0;
}

}  // namespace Reach
