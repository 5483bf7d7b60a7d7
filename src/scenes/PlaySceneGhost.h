#pragma once
#include "scenes/PlayScene.h"

namespace scenes {

// The ghost of the level's best race: a translucent copy of the player car's body, wheels and
// all, at the scene's root (it drives poses of its own), and its pin on the progress bar,
// both hidden until the ghost has a race to drive. After the car and the gear panel.
void BuildPlayGhost(PlaySceneParts& parts);

}  // namespace scenes
