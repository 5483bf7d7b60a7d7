#pragma once
#include <vector>

#include "platform/math/Math.h"
#include "scenes/content/CarsContent.h"

namespace eng {
class GameObject;
}

namespace scenes {

class PropBuilder;

// A car's look made into scene objects: the body parts under `body`, measured from the look's
// floor `lift` metres up, and a visible wheel at each of its four places (front left, front
// right, back left, back right) with its rim, the road `lift` metres under `wheels`' origin.
// The wheels come back in that order, for what spins them.
void BuildCarBody(eng::GameObject& body, const content::CarLook& look, PropBuilder& props, float lift);
std::vector<eng::GameObject*> BuildCarWheels(eng::GameObject& parent, const content::CarLook& look, PropBuilder& props,
                                             float lift);

}  // namespace scenes
