#pragma once
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace eng {

// Sunlight: parallel rays along its object's +Z, plus the scene's ambient light.
class DirectionalLight : public Component {
public:
    Vec3 color{1.0f, 0.96f, 0.88f};
    float intensity = 1.0f;
    Vec3 ambientColor{0.35f, 0.38f, 0.45f};

    Vec3 Direction() const { return Owner().Forward(); }
};

}  // namespace eng
