/*
 * Checks how scripted input is read from text and when it is delivered. AddScript turns each line,
 * a time with a control name or a canvas tap, into a pending entry, or fills the error text and
 * queues nothing. Pending entries then reach Input as engine frames carry the clock to their
 * times.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"

namespace eng::test {
namespace {

TEST(ScriptedInputSource, ReadsControlPressesAndCanvasTaps) {
    ScriptedInputSource source;
    std::string error;
    // The comment line and the blank line add nothing and the indent is ignored, which leaves
    // three entries.
    ASSERT_TRUE(source.AddScript("# a race\n\n0.5 start\r\n  4 gear1\n12.25 tap 540 300\n", error)) << error;
    EXPECT_EQ(source.PendingCount(), 3u);
}

TEST(ScriptedInputSource, RefusesABadScriptWhole) {
    struct Case {
        const char* script;
        const char* error;
    };
    // The first case has a good line before the bad one, so the zero count below also proves that
    // lines already read are not kept. nan and inf are spellings that common number parsers
    // accept, yet they are refused here.
    const Case cases[] = {
        {"1 start\nsoon gear1\n", "line 2: the time must be a number of seconds, 0 or more, not 'soon'"},
        {"-1 start\n", "line 1: the time must be a number of seconds, 0 or more, not '-1'"},
        {"nan start\n", "line 1: the time must be a number of seconds, 0 or more, not 'nan'"},
        {"1\n", "line 1: expected '<seconds> <control>' or '<seconds> tap <x> <y>'"},
        {"1 gear1 gear2\n", "line 1: expected '<seconds> <control>' or '<seconds> tap <x> <y>'"},
        {"1 tap 10\n", "line 1: a tap needs two canvas coordinates: '<seconds> tap <x> <y>'"},
        {"1 tap 10 y\n", "line 1: the tap coordinates must be numbers, not '10 y'"},
        {"1 tap inf 3\n", "line 1: the tap coordinates must be numbers, not 'inf 3'"},
        {"1 ge@r\n", "line 1: 'ge@r' is not a control name"},
    };
    for (const Case& c : cases) {
        ScriptedInputSource source;
        std::string error;
        EXPECT_FALSE(source.AddScript(c.script, error)) << c.script;
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(source.PendingCount(), 0u) << c.script;
    }
}

TEST(ScriptedInputSource, HandsEventsOverWhenTheirTimeComes) {
    Engine engine;
    Input& input = engine.EmplaceService<Input>();
    ScriptedInputSource& source = input.EmplaceSource<ScriptedInputSource>();
    source.Press(0.11, Vec2(1.0f, 2.0f));
    source.Release(0.05, Vec2(1.0f, 2.0f));  // added later, due earlier: ignored, no press yet
    // Five steps bring the clock to about 0.10 s, past the release at 0.05 but short of the press
    // at 0.11.
    for (int frame = 0; frame < 5; ++frame) engine.Frame(0.02);
    EXPECT_FALSE(input.MouseHeld());
    engine.Frame(0.02);  // t = 0.12
    EXPECT_TRUE(input.MousePressedThisFrame());
    // The early release was used up too, rather than kept to end the later press.
    EXPECT_EQ(source.PendingCount(), 0u);
}

}  // namespace
}  // namespace eng::test
