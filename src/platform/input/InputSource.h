#pragma once
#include <deque>

#include "platform/input/InputEvent.h"

namespace eng {

class Input;

// Something that feeds pointer events to the Input service: the window system, a script.
class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends the events that are due at the start of this frame's input slot.
    virtual void Poll(Input& input, std::deque<InputEvent>& out) = 0;
};

}  // namespace eng
