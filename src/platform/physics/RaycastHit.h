#pragma once
#include "platform/math/Math.h"

namespace eng {

class Collider;
class GameObject;

// The first collider a ray met. The pointers stay valid until the end of the frame stage.
struct RaycastHit {
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    GameObject* object = nullptr;
};

}  // namespace eng
