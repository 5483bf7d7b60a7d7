#pragma once
#include "scenes/PlayScene.h"

namespace scenes {

// The timeslip card on the result card `resultCard`, between the reward (or the countdown)
// and the buttons, wired into the HUD's timeslipCard; hidden until a result is shown.
void BuildTimeslipCard(PlaySceneParts& parts, eng::GameObject& resultCard);

}  // namespace scenes
