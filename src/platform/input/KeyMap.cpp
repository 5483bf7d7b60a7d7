/*
 * Turns the name of a pressed key into the HUD controls it may tap, starting from one built-in
 * list of actions. A default map takes the keys each action has there. A remapped one lays the
 * player's key lists over them, checks the merged result as a whole, and is dropped for the
 * default map if any fault turned up. Settings texts go through that same check once their prefix
 * is cut off.
 */
#include "platform/input/KeyMap.h"

#include <SDL.h>

#include <utility>

#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

namespace eng {
namespace {

// `keys` has the same separated form as a settings text, so Split reads both. Its names must
// already be in the window system's spelling, since the constructor stores them as they stand.
struct Action {
    std::string name;
    std::vector<std::string> controls;
    std::string keys;  // out of the box
};

const std::vector<Action>& Actions() {
    static const std::vector<Action> actions = [] {
        std::vector<Action> list = {
            {"start_next", {"start", "next"}, "Return|Keypad Enter"},
            {"neutral", {"gear0"}, "0|N|Keypad 0"},
        };
        for (int gear = 1; gear <= 6; ++gear) {
            const std::string digit = std::to_string(gear);
            std::string keys = digit;
            keys += "|Keypad ";
            keys += digit;
            list.push_back({"gear" + digit, {"gear" + digit}, keys});
        }
        list.push_back({"nitro", {"nitro"}, "Space"});
        list.push_back({"double", {"double"}, "D"});
        list.push_back({"retry", {"retry"}, "R"});
        // Escape goes back: out of the pause, out of the settings, else into them (which holds
        // the race too).
        list.push_back({"settings", {"resume", "settings_close", "settings"}, "Escape"});
        list.push_back({"pause", {"resume", "pause"}, "P"});
        return list;
    }();
    return actions;
}

// The pointer stays good for the rest of the run: the list is built on first use and not changed
// after.
const Action* FindAction(const std::string& name) {
    for (const Action& action : Actions())
        if (action.name == name) return &action;
    return nullptr;
}

// Empty pieces are kept so that Remapped can report them: "A|" gives "A" and "", and an empty text
// gives one empty name. That is why the loop still runs when `start` equals the size.
std::vector<std::string> Split(const std::string& keys) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= keys.size()) {
        const size_t end = std::min(keys.find(KeyMap::SEPARATOR, start), keys.size());
        std::string name = keys.substr(start, end - start);
        const size_t first = name.find_first_not_of(' ');
        const size_t last = name.find_last_not_of(' ');
        names.push_back(first == std::string::npos ? "" : name.substr(first, last - first + 1));
        start = end + 1;
    }
    return names;
}

// The window system's own spelling of a key name ("space" is "Space"), or empty for a name
// it does not know.
std::string KnownKey(const std::string& name) {
    if (name.empty()) return "";
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    return key == SDLK_UNKNOWN ? "" : SDL_GetKeyName(key);
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

}  // namespace

KeyMap::KeyMap() {
    for (const Action& action : Actions())
        for (const std::string& key : Split(action.keys)) controlsByKey_[key] = action.controls;
}

// An entry replaces its action's whole key list. Clashes are looked for only after the merge, so a
// swap works: double on "R" with retry on "D" passes, while double on "R" alone clashes with the
// "R" retry still has.
KeyMap KeyMap::Remapped(const std::map<std::string, std::string>& entries, std::vector<std::string>& problems) {
    problems.clear();
    std::map<std::string, std::string> keysOf;
    for (const Action& action : Actions()) keysOf[action.name] = action.keys;
    for (const auto& [name, keys] : entries) {
        if (!FindAction(name)) {
            problems.push_back(Quoted(SETTINGS_PREFIX + name) + " is no action");
            continue;
        }
        keysOf[name] = keys;
    }
    KeyMap map;
    map.controlsByKey_.clear();
    std::map<std::string, std::string> actionOfKey;
    for (const auto& [name, keys] : keysOf) {
        for (const std::string& given : Split(keys)) {
            const std::string key = KnownKey(given);
            // Tested before `key`, which is empty here too, so that a blank name gets its own
            // message.
            if (given.empty()) {
                problems.push_back(Quoted(SETTINGS_PREFIX + name) + " has an empty key name");
                continue;
            }
            if (key.empty()) {
                problems.push_back(Quoted(SETTINGS_PREFIX + name) + " names no key " + Quoted(given));
                continue;
            }
            // emplace keeps the first action that claimed the key. One action may name a key
            // twice: "space|Space" is the same key after KnownKey.
            const auto [taken, fresh] = actionOfKey.emplace(key, name);
            if (!fresh && taken->second != name)
                problems.push_back("the key " + Quoted(key) + " is given to both " + Quoted(taken->second) + " and " +
                                   Quoted(name));
            map.controlsByKey_[key] = FindAction(name)->controls;
        }
    }
    if (!problems.empty()) return KeyMap();
    return map;
}

KeyMap KeyMap::FromSettings(const SettingsStore& store) {
    std::map<std::string, std::string> entries;
    for (const auto& [key, keys] : store.TextsWithPrefix(SETTINGS_PREFIX))
        entries[key.substr(std::string(SETTINGS_PREFIX).size())] = keys;
    std::vector<std::string> problems;
    KeyMap map = Remapped(entries, problems);
    for (const std::string& problem : problems) Log("keys: " + problem);
    if (!problems.empty()) Log("keys: the mapping in the settings file is refused; every key is as out of the box");
    return map;
}

std::vector<std::string> KeyMap::Controls(const std::string& keyName) const {
    auto it = controlsByKey_.find(keyName);
    return it == controlsByKey_.end() ? std::vector<std::string>{} : it->second;
}

}  // namespace eng
