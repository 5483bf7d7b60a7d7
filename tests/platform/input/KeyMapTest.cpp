/*
 * Checks which controls each keyboard key triggers, first with the default keys and then with
 * remappings from the settings. A remapping names actions and gives each a list of keys, while
 * lookups go from key to control names. It is accepted or refused as a whole: one fault leaves the
 * default map in force and adds a text naming the problem. The last test takes the same path from
 * a real settings file, where problems end up in the log.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/StoreTempFolder.h"
#include "platform/core/Log.h"
#include "platform/input/KeyMap.h"
#include "platform/store/SettingsStore.h"

namespace eng::test {
namespace {

using Names = std::vector<std::string>;

TEST(KeyMap, OutOfTheBoxTheKeysAreTheReadmes) {
    // A key may drive several controls, and their order is part of the result: Escape lists resume
    // before settings_close and settings. The last two rows are keys with no use.
    const std::pair<const char*, Names> cases[] = {
        {"Return", {"start", "next"}},
        {"Keypad Enter", {"start", "next"}},
        {"0", {"gear0"}},
        {"N", {"gear0"}},
        {"1", {"gear1"}},
        {"6", {"gear6"}},
        {"Keypad 4", {"gear4"}},
        {"Space", {"nitro"}},
        {"D", {"double"}},
        {"R", {"retry"}},
        {"Escape", {"resume", "settings_close", "settings"}},
        {"P", {"resume", "pause"}},
        {"7", {}},
        {"X", {}},
    };
    const KeyMap keys;
    for (const auto& [key, names] : cases) EXPECT_EQ(keys.Controls(key), names) << key;
}

TEST(KeyMap, ARemappedActionTakesItsNewKeysAndLeavesItsOld) {
    std::vector<std::string> problems;
    // The bar separates alternative keys, blanks around a name are dropped and letter case does
    // not matter.
    const KeyMap keys = KeyMap::Remapped({{"nitro", "left shift | X"}, {"gear1", "Q"}}, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(keys.Controls("Left Shift"), Names{"nitro"}) << "names are taken as the window system spells them";
    EXPECT_EQ(keys.Controls("X"), Names{"nitro"});
    EXPECT_EQ(keys.Controls("Q"), Names{"gear1"});
    // New keys replace an action's old ones instead of adding to them, so Space and 1 now do
    // nothing.
    EXPECT_EQ(keys.Controls("Space"), Names{});
    EXPECT_EQ(keys.Controls("1"), Names{});
    EXPECT_EQ(keys.Controls("2"), Names{"gear2"}) << "actions not remapped keep their keys";
}

TEST(KeyMap, TwoActionsMaySwapTheirKeys) {
    std::vector<std::string> problems;
    // N belongs to neutral by default and Space to nitro. Clashes can only be judged once both
    // entries are applied, or nitro taking N would be refused. The action is called neutral here,
    // while the control it drives is gear0.
    const KeyMap keys = KeyMap::Remapped({{"nitro", "N"}, {"neutral", "Space|0"}}, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(keys.Controls("N"), Names{"nitro"});
    EXPECT_EQ(keys.Controls("Space"), Names{"gear0"});
}

TEST(KeyMap, ABadMappingIsRefusedWholeWithItsFaultNamed) {
    // R clashes with the default key of retry, which the entries do not mention, so unmapped
    // actions count too. The pair Q and q shows that clashes are found after the spelling is
    // evened out.
    const std::pair<std::map<std::string, std::string>, const char*> cases[] = {
        {{{"nitor", "X"}}, "'key.nitor' is no action"},
        {{{"nitro", "Spcae"}}, "'key.nitro' names no key 'Spcae'"},
        {{{"nitro", ""}}, "'key.nitro' has an empty key name"},
        {{{"nitro", "Space|"}}, "'key.nitro' has an empty key name"},
        {{{"nitro", "R"}}, "the key 'R' is given to both 'nitro' and 'retry'"},
        {{{"gear2", "Q"}, {"gear3", "q"}}, "the key 'Q' is given to both 'gear2' and 'gear3'"},
    };
    for (const auto& [entries, problem] : cases) {
        std::vector<std::string> problems;
        const KeyMap keys = KeyMap::Remapped(entries, problems);
        ASSERT_EQ(problems.size(), 1u) << problem;
        EXPECT_EQ(problems.front(), problem);
        EXPECT_EQ(keys.Controls("Space"), Names{"nitro"}) << problem << ": every key is as out of the box";
        EXPECT_EQ(keys.Controls("R"), Names{"retry"}) << problem;
        // In the last case Q was a valid key for gear2 taken alone, yet it must not remain from a
        // refused mapping.
        EXPECT_EQ(keys.Controls("Q"), Names{}) << problem;
    }
}

// The keys of a settings file as the game reads them at start.
KeyMap KeysOfFile(const std::string& text) {
    StoreTempFolder folder;
    // Written before the store is made, so the store finds the file. The map is returned by value
    // and outlives both the store and the folder.
    folder.Write(SettingsStore::FILE_NAME, text);
    Engine engine;
    return KeyMap::FromSettings(engine.EmplaceService<SettingsStore>(folder.Path()));
}

TEST(KeyMap, TheSettingsFileKeysAreReadAndABadOneIsLogged) {
    // Only texts that start with key. are mappings, so Other is passed over without a complaint.
    // Space is free for double because nitro moves to Left Ctrl in the same file.
    const KeyMap keys = KeysOfFile(R"({"texts":{"key.nitro":"Left Ctrl","key.double":"Space","Other":"x"}})");
    EXPECT_EQ(keys.Controls("Left Ctrl"), Names{"nitro"});
    EXPECT_EQ(keys.Controls("Space"), Names{"double"});

    // Capture starts after the good file was read, so the lines belong to the refused one.
    LogSink::StartCapture();
    const KeyMap refused = KeysOfFile(R"({"texts":{"key.nitro":"Warp Drive"}})");
    const std::vector<std::string> lines = LogSink::TakeCapture();
    EXPECT_EQ(refused.Controls("Space"), Names{"nitro"});
    // The fault is logged by name and followed up with a line saying that the whole mapping was
    // dropped.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "keys: 'key.nitro' names no key 'Warp Drive'"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "keys: the mapping in the settings file is refused; every key is as out of the box"),
              lines.end());
}

}  // namespace
}  // namespace eng::test
