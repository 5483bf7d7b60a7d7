#pragma once
#include <map>
#include <string>

#include "platform/input/ScriptedInputSource.h"

namespace app {

// How an autoplay player presses the HUD: a tap on a named control, fed through a scripted
// input source exactly as a --script line is, so it goes through the pointer and the button
// like a finger. A control is pressed at most once in REPRESS_SECONDS, so that a control still
// on screen while its press is being handled (a press and its release take two frames) is not
// pressed twice.
class HudPresser {
public:
    static constexpr double REPRESS_SECONDS = 0.5;

    explicit HudPresser(eng::ScriptedInputSource& presses) : presses_(presses) {}

    // An interactable button with this control name is on a canvas now.
    static bool IsOnScreen(const std::string& control);
    // Taps the control in this frame's input slot, unless it is off screen or was pressed
    // less than REPRESS_SECONDS ago; returns whether it did.
    bool Press(const std::string& control);
    // A new scene: its controls have never been pressed.
    void Forget() { lastPress_.clear(); }

private:
    eng::ScriptedInputSource& presses_;
    std::map<std::string, double> lastPress_;
};

}  // namespace app
