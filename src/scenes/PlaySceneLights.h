#pragma once

namespace eng {
class GameObject;
}
class TrafficLightsPlane;

namespace scenes {

// The start lights as a HUD traffic light under `hud` (an element of the screen canvas): the
// component's object holds `panel` (the housing with three unlit lamps, the `lights` with the
// red, yellow and green lamps, all off, and the `go` sign, off). The panel starts hidden.
TrafficLightsPlane* BuildStartLights(eng::GameObject& hud);

}  // namespace scenes
