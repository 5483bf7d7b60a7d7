/*
 * Maps a button's name to the names of the HUD controls it may tap, through a table built on first
 * use and then shared by all lookups.
 */
#include "platform/input/ControllerButtons.h"

#include <map>

namespace eng {
namespace {
const std::map<std::string, std::vector<std::string>>& Table() {
    static const std::map<std::string, std::vector<std::string>> table = {
        {"dpup", {"gear1"}},
        {"dpdown", {"gear2"}},
        {"dpleft", {"gear0"}},
        {"dpright", {"gear0"}},
        {"x", {"gear3"}},
        {"a", {"gear4"}},
        {"y", {"gear5"}},
        {"b", {"gear6"}},
        {"rightshoulder", {"nitro"}},
        {"righttrigger", {"nitro"}},
        {"leftshoulder", {"nitro", "double"}},
        {"lefttrigger", {"nitro", "double"}},
        {"start", {"resume", "start", "next", "retry"}},
        {"back", {"resume", "settings_close", "settings"}},
    };
    return table;
}
}  // namespace

std::vector<std::string> ControllerControls(const std::string& buttonName) {
    auto it = Table().find(buttonName);
    // The caller gets its own copy, so it may move or change the list without touching the table.
    return it == Table().end() ? std::vector<std::string>{} : it->second;
}

}  // namespace eng
