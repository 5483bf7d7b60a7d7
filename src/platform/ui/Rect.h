#pragma once
#include "platform/math/Math.h"

namespace eng {

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
    Vec2 min{0.0f};
    Vec2 size{0.0f};

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + 0.5f * size; }
    // Edges included.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
    }
};

}  // namespace eng
