#pragma once
#include <string>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"

namespace testsupport {

// START ignores presses for a moment after a scene load. A test world that presses START runs
// frames of `engine` first while it is on screen but not yet pressable, at most a second.
inline void UntilStartCanBePressed(eng::Engine& engine, double frameSeconds) {
    auto guarded = [] {
        for (const eng::Button* button : eng::Button::Existing())
            if (button->controlName == "start" && button->Owner().ActiveInHierarchy() && !button->interactable)
                return true;
        return false;
    };
    for (double waited = 0.0; waited < 1.0 && guarded(); waited += frameSeconds) engine.Frame(frameSeconds);
}

// Presses of START wait for it; other controls are pressed as they are.
inline void BeforePress(eng::Engine& engine, const std::string& control, double frameSeconds) {
    if (control == "start") UntilStartCanBePressed(engine, frameSeconds);
}

}  // namespace testsupport
