#pragma once
#include "platform/math/Math.h"

namespace eng {

// A named picture of the atlas. A picture with a border is drawn nine-sliced: its corners
// keep their size and its edges and middle stretch.
struct Picture {
    Vec2 uvMin{0.0f}, uvMax{0.0f};  // V = 0 at the picture's top row
    Vec2 size{0.0f};                // pixels, which is also its natural size in canvas units
    Vec4 border{0.0f};              // left, bottom, right, top, pixels
};

}  // namespace eng
