#pragma once

namespace scenes {

struct PlaySceneParts;

// The race's pause on the HUD canvas, over everything: the PAUSED card ("panel_light") on a
// dimmed backdrop with its RESUME button ("button_green", control "resume"). Wired into
// PlayUI.pausePanel; the top bar's pause button calls PlayUI.PauseRace.
void BuildPlayPause(PlaySceneParts& parts);

}  // namespace scenes
