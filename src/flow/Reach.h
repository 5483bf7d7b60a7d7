#pragma once
#include "flow/GamePhase.h"

class CameraManage;
class GameManager;
class Player;
class PlayerMove;
class PlayUI;

// How the play scene's components reach each other: through the fields of the live flow
// controller. The one rule for a missing piece: each call returns null when no flow controller
// is live or it holds no such piece (a test world built with only some pieces, a scene being
// torn down), and the caller leaves out what needed it. Nothing keeps what these return; it is
// asked for where it is used, so a piece destroyed with its scene is never reached.
namespace Reach {

// The live flow controller.
GameManager* Flow();
// The player's gear and speed model.
PlayerMove* GearModel();
// The HUD hub.
PlayUI* Hud();
// The player's car controller.
Player* Car();
// The chase camera.
CameraManage* ChaseCamera();
// True when a flow controller is live and the race is in `phase`.
bool InPhase(GamePhase phase);
// The number of gears of the race's car (its top gear), 0 without a flow controller.
int GradeCount();

}  // namespace Reach
