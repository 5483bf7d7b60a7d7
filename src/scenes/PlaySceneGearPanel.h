#pragma once
#include "scenes/PlayScene.h"

namespace scenes {

// The gear panel of the play scene and the rating popups, under the HUD canvas, wired into
// the HUD's gearGradePanel and bulletChatPanel. The H gate stands at the bottom right where
// the right thumb rests; the speed dial sits on it at its right edge, the heat gauge to the
// dial's left, the nitro charges beside the gate, the race progress bar across the top; a red
// warning glows at the screen's edges while the engine overheats. The panel starts hidden;
// the start button shows it.
void BuildPlayGearPanel(PlaySceneParts& parts);

}  // namespace scenes
