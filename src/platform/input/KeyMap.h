#pragma once
#include <map>
#include <string>
#include <vector>

namespace eng {

class SettingsStore;

// Which HUD controls a desktop key presses, by the key's name as the window system spells it
// ("Return", "Space", "N", "Keypad 3"): tried in order, the first one on screen is tapped.
//
// The keys are the player's to choose, one action at a time, in the settings file's texts:
// "key.<action>" holds the action's key names separated by "|" ("key.nitro": "Space|Left
// Shift"). Actions and their keys out of the box:
//   start_next  Return|Keypad Enter      start, else next
//   neutral     0|N|Keypad 0             gear0
//   gear1 … gear6   the digit|Keypad digit
//   nitro Space, double D, retry R, settings Escape
// A mapping is taken whole or not at all: an unknown action, a key name the window system does
// not know, an action left with no key or a key given to two actions refuses it, and every
// action keeps its keys out of the box.
class KeyMap {
public:
    static constexpr const char* SETTINGS_PREFIX = "key.";
    static constexpr char SEPARATOR = '|';

    // The keys out of the box.
    KeyMap();

    // The keys out of the box with the actions `entries` (action → key names) gives keys of
    // their own; empty `problems` when it is good, else one line per fault and the keys out of
    // the box.
    static KeyMap Remapped(const std::map<std::string, std::string>& entries, std::vector<std::string>& problems);
    // Remapped from the store's "key." texts; a refused mapping is logged, with its faults.
    static KeyMap FromSettings(const SettingsStore& store);

    // Empty for a key that presses nothing.
    std::vector<std::string> Controls(const std::string& keyName) const;

private:
    std::map<std::string, std::vector<std::string>> controlsByKey_;
};

}  // namespace eng
