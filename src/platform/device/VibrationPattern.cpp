/*
 * Looks a constant's name up, case-sensitively, in a table built on the first call, and returns a
 * copy the caller may change.
 */
#include "platform/device/VibrationPattern.h"

#include <map>

namespace eng {

std::vector<int> VibrationPattern(const std::string& constant) {
    static const std::map<std::string, std::vector<int>> patterns = {
        {"LONG_PRESS", {12}},
        {"VIRTUAL_KEY", {24}},
        {"KEYBOARD_TAP", {40, 30, 40}},
    };
    const auto found = patterns.find(constant);
    return found == patterns.end() ? std::vector<int>{} : found->second;
}

}  // namespace eng
