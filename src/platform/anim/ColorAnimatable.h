#pragma once
#include "platform/math/Math.h"

namespace eng {

// A component whose colour an animation clip can drive (UI images and texts). Colours are
// RGBA with each channel in [0, 1].
class ColorAnimatable {
public:
    virtual ~ColorAnimatable() = default;
    virtual void SetAnimatedColor(const Vec4& color) = 0;
    virtual Vec4 AnimatedColor() const = 0;
};

}  // namespace eng
