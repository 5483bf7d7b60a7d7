#pragma once

namespace scenes {

struct PlaySceneParts;

// The start lights as a HUD traffic light on the canvas, wired into the HUD's
// trafficLightsPanel: the component's object holds `panel` (the housing with three unlit
// lamps, the `lights` with the red, yellow and green lamps, all off, and the `go` sign, off).
// The panel starts hidden. Needs the canvas and the HUD of `parts`.
void BuildPlayLights(PlaySceneParts& parts);

}  // namespace scenes
