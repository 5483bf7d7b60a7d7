#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace eng {

// A tap that names its target instead of a screen point: the first of `controls` that the HUD
// offers right now (a keyboard shortcut, a script line), or a point in canvas units.
struct TapRequest {
    std::vector<std::string> controls;
    std::optional<Vec2> canvasPoint;
    // Scripts want to hear about a press that found nothing; a stray key press does not.
    bool reportMissing = false;
};

enum class InputEventKind { MouseMove, MouseDown, MouseUp, TouchDown, TouchMove, TouchUp, TouchCancel, Tap };

// One raw change of the pointer state, as an input source reports it. Mouse events concern
// the left button; positions are screen pixels.
struct InputEvent {
    InputEventKind kind = InputEventKind::MouseMove;
    Vec2 position{0.0f};
    int fingerId = 0;
    TapRequest tap;
    // The game time it happened at, when its source knows; else the frame that samples it.
    std::optional<double> time;

    static InputEvent Mouse(InputEventKind kind, Vec2 position) { return {kind, position, 0, {}, {}}; }
    static InputEvent Finger(InputEventKind kind, int fingerId, Vec2 position) {
        return {kind, position, fingerId, {}, {}};
    }
    static InputEvent TapOn(TapRequest request) { return {InputEventKind::Tap, Vec2(0.0f), 0, std::move(request), {}}; }
};

}  // namespace eng
