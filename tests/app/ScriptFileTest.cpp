/*
 * Passes small script texts through real files into a scripted input source. Bad text must fail
 * with a message that names the file and the line, and good text must become button clicks at the
 * written times, counted in a HUD world that is stepped frame by frame.
 */
#include "app/ScriptFile.h"

#include <gtest/gtest.h>

#include "app/HudTestWorld.h"
#include "platform/input/ScriptedInputSource.h"

namespace {

TEST(ScriptFile, NamesTheFileAndTheLineOfABadLine) {
    struct Case {
        const char* text;
        const char* error;  // after "<file>: "
    };
    const Case cases[] = {
        {"1 start\n# fine\n\nsoon gear1\n", "line 4: the time must be a number of seconds, 0 or more, not 'soon'"},
        {"1 tap 10\n", "line 1: a tap needs two canvas coordinates: '<seconds> tap <x> <y>'"},
        {"0.5 start now\n", "line 1: expected '<seconds> <control>' or '<seconds> tap <x> <y>'"},
        {"2 gear/1\n", "line 1: 'gear/1' is not a control name"},
    };
    for (const Case& c : cases) {
        StoreTempFolder folder;
        folder.Write("race.txt", c.text);
        const std::string path = (folder.Path() / "race.txt").string();
        eng::ScriptedInputSource presses;
        std::string error;
        EXPECT_FALSE(app::LoadScriptFile(path, presses, error)) << c.text;
        EXPECT_EQ(error, path + ": " + c.error);
        EXPECT_EQ(presses.PendingCount(), 0u) << "a bad script adds nothing";
    }
}

TEST(ScriptFile, AFileThatCannotBeReadIsNamed) {
    StoreTempFolder folder;
    eng::ScriptedInputSource presses;
    std::string error;
    // This path exists but is a folder, which gets a reason of its own.
    EXPECT_FALSE(app::LoadScriptFile(folder.Path().string(), presses, error));
    EXPECT_EQ(error, folder.Path().string() + ": cannot be read: not a file");
    EXPECT_FALSE(app::LoadScriptFile((folder.Path() / "none.txt").string(), presses, error));
    EXPECT_NE(error.find("none.txt: cannot be read"), std::string::npos) << error;
}

TEST(ScriptFile, PressesNamedControlsAndCanvasPointsAtTheirTimes) {
    HudTestWorld world({"start", "gear1"});
    // gear1 is the second button: centred at canvas (230, 200).
    world.folder.Write("race.txt", "# a short race\n0.5 start\n\n1.0 tap 230 200\n1.5 gear1\n");
    std::string error;
    ASSERT_TRUE(app::LoadScriptFile((world.folder.Path() / "race.txt").string(), *world.services.script, error))
        << error;
    world.Frames(29);  // t = 0.483
    EXPECT_EQ(world.Clicks("start"), 0);
    world.Frames(2);  // the press lands at t = 0.5, its release a frame later
    EXPECT_EQ(world.Clicks("start"), 1);
    // 62 frames in all make t = 1.033, just past the tap at 1.0; the next 31 make t = 1.55, past
    // the named press at 1.5.
    world.Frames(31);
    EXPECT_EQ(world.Clicks("gear1"), 1) << "the tap at gear1's centre";
    world.Frames(31);
    EXPECT_EQ(world.Clicks("gear1"), 2);
    EXPECT_EQ(world.Clicks("start"), 1);
}

}  // namespace
