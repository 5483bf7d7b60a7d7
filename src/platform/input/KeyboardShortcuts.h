#pragma once
#include <string>
#include <vector>

namespace eng {

// The HUD controls a desktop key presses, by the key's name as the window system spells it
// ("Return", "Space", "N", "Keypad 3"): tried in order, the first one on screen is tapped.
// Empty for a key that is no shortcut.
std::vector<std::string> ShortcutControls(const std::string& keyName);

}  // namespace eng
