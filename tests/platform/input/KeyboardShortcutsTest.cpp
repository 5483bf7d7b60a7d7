/*
 * Checks a table of key names against the list that ShortcutControls gives for each. One key may
 * stand for two controls, in a set order, and an unbound key such as 7 or X must give an empty
 * list.
 */
#include <gtest/gtest.h>

#include "platform/input/KeyboardShortcuts.h"

namespace eng::test {
namespace {

TEST(KeyboardShortcuts, MapKeysToHudControls) {
    using Names = std::vector<std::string>;
    const std::pair<const char*, Names> cases[] = {
        {"Return", {"start", "next"}}, {"Keypad Enter", {"start", "next"}},
        {"0", {"gear0"}},              {"N", {"gear0"}},
        {"1", {"gear1"}},              {"6", {"gear6"}},
        {"Keypad 4", {"gear4"}},       {"Space", {"nitro"}},
        {"D", {"double"}},             {"R", {"retry"}},
        {"Escape", {"settings"}},      {"7", {}},
        {"X", {}},
    };
    for (const auto& [key, names] : cases) EXPECT_EQ(ShortcutControls(key), names) << key;
}

}  // namespace
}  // namespace eng::test
