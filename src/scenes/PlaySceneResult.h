#pragma once
#include "scenes/PlayScene.h"

namespace scenes {

// The end-of-race panels of the play scene, under the HUD canvas and over everything else,
// wired into the HUD's settlementPanel and noThanksButton and the flow controller's resultUI:
// the result card with its victory content (double and next buttons) and its fail content
// (countdown and retry), and the plain result screen with retry and continue. All hidden at
// the start.
void BuildPlayResult(PlaySceneParts& parts);

}  // namespace scenes
