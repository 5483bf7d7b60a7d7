#pragma once
#include "platform/math/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger on the screen this frame. Positions are screen pixels: origin at the top-left
// corner of the window, y down, as the window system reports the mouse.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0.0f};
};

}  // namespace eng
