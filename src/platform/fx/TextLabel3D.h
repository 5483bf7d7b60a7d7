#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace eng {

enum class LabelFacing {
    Camera,  // turned towards the main camera every frame it is drawn
    Fixed,   // drawn in its object's XY plane, read from its -Z side
};

// A line of text placed in the world, centred on its object's position.
class TextLabel3D : public Component {
public:
    TextLabel3D() = default;
    explicit TextLabel3D(std::string content) : text(std::move(content)) {}

    std::string text;
    Vec4 color{1.0f};   // RGBA in [0, 1]
    float size = 1.0f;  // line height in world units, before the object's scale
    LabelFacing facing = LabelFacing::Camera;
};

}  // namespace eng
