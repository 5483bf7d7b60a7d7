#pragma once
#include <string>
#include <vector>

namespace eng {

// What a vibrator without Android's haptic feedback (a phone's browser: the Vibration API)
// plays for a feedback constant: milliseconds on, off, on... Short, and stronger from the
// game's light pulse (LONG_PRESS) through medium (VIRTUAL_KEY) to heavy (KEYBOARD_TAP).
// Empty for a constant it does not know.
std::vector<int> VibrationPattern(const std::string& constant);

}  // namespace eng
