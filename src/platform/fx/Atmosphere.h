#pragma once
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace eng {

// The air of a scene: the sky's gradient behind everything (straight up, at the horizon and
// below it) and the distance fog that fades far surfaces into the horizon's colour. The first
// active one in the scene is drawn; a scene without one keeps the renderer's own sky and fog.
class Atmosphere : public Component {
public:
    Vec3 zenith{0.22f, 0.46f, 0.86f};
    Vec3 horizon{0.72f, 0.82f, 0.93f};
    Vec3 ground{0.36f, 0.38f, 0.40f};  // the sky below the horizon, where no ground covers it
    bool fog = true;
    Vec3 fogColor{0.72f, 0.82f, 0.93f};
    float fogStart = 60.0f;  // metres from the camera where the fog begins
    float fogEnd = 450.0f;   // where it hides everything
};

}  // namespace eng
