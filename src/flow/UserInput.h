#pragma once
#include <functional>

#include "platform/math/Math.h"

namespace eng {

class Input;
struct Touch;

// Turns the pointer into four game callbacks (press start, move, hold still, release), each
// given the screen point in pixels. Touches come first; the left mouse button is the fallback
// when no finger is down. Presses on the HUD are not the game's: they are left to the buttons.
// A plain object: its owner polls UserControl() on the frames it wants input.
class UserInput {
public:
    using PointCallback = std::function<void(Vec2)>;

    UserInput(PointCallback controlStart, PointCallback controlMove, PointCallback controlEnd);
    UserInput(PointCallback controlStart, PointCallback controlMove, PointCallback controlStationary,
              PointCallback controlEnd);

    // Reads this frame's pointer and calls the callbacks it calls for; absent ones are skipped.
    void UserControl();

    bool moving = false;     // a mouse press is in progress
    Vec3 prevPos{0.0f};      // mouse position at the previous poll
    float threshold = 1.0f;  // pixels below which a held mouse counts as still
    PointCallback controlStart;
    PointCallback controlMove;
    PointCallback controlStationary;
    PointCallback controlEnd;

private:
    void TouchControl(const Touch& first);
    void MouseControl(const Input& input);
};

}  // namespace eng
