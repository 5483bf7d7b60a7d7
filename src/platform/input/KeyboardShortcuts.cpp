/*
 * Looks a key name up in a fixed table, built on first use, and returns the controls to try in
 * order.
 */
#include "platform/input/KeyboardShortcuts.h"

#include <map>

namespace eng {
namespace {
const std::map<std::string, std::vector<std::string>>& Table() {
    static const std::map<std::string, std::vector<std::string>> table = [] {
        std::map<std::string, std::vector<std::string>> t = {
            {"Return", {"start", "next"}}, {"Keypad Enter", {"start", "next"}},
            {"N", {"gear0"}},              {"Space", {"nitro"}},
            {"D", {"double"}},             {"R", {"retry"}},
            {"Escape", {"settings"}},
        };
        // Starts at 0, so "0" and "Keypad 0" press gear0 just as "N" does; 3 adds "3" and "Keypad
        // 3" for gear3.
        for (int gear = 0; gear <= 6; ++gear) {
            const std::string digit = std::to_string(gear);
            t[digit] = {"gear" + digit};
            t["Keypad " + digit] = {"gear" + digit};
        }
        return t;
    }();
    return table;
}
}  // namespace

std::vector<std::string> ShortcutControls(const std::string& keyName) {
    auto it = Table().find(keyName);
    return it == Table().end() ? std::vector<std::string>{} : it->second;
}

}  // namespace eng
