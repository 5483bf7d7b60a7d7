/*
 * Feeds scripted touches and mouse events, each stamped with a time, through the input service and
 * checks what it reports frame by frame. Events are queued first and engine frames run afterwards;
 * a frame takes the events due by its time. The central rule is that a press and its release never
 * share a frame, so that code polling once per frame sees both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"

namespace eng::test {
namespace {

constexpr double FRAME = 1.0 / 60.0;

struct InputScene {
    // The engine comes first because the two references below are initialised from it, in order of
    // declaration.
    Engine engine;
    Input& input = engine.EmplaceService<Input>();
    ScriptedInputSource& script = input.EmplaceSource<ScriptedInputSource>();

    // The clock time the coming frame will have, so an event stamped with it is due in that frame.
    double Next() { return engine.Clock().time + FRAME; }
    double After(int frames) { return engine.Clock().time + frames * FRAME; }
    void Frame() { engine.Frame(FRAME); }

    // The touches of the current frame as "id:phase" words.
    std::string Touches() const {
        // Indexed by the numeric value of the phase, so the words must stay in the enum's order.
        static const char* const PHASES[] = {"began", "moved", "stationary", "ended", "cancelled"};
        std::string out;
        for (const Touch& t : input.Touches())
            out += (out.empty() ? "" : " ") + std::to_string(t.fingerId) + ":" + PHASES[static_cast<int>(t.phase)];
        return out;
    }
};

TEST(Input, TouchPhasesFollowTheFingers) {
    InputScene s;
    s.script.TouchBegin(s.After(1), 4, Vec2(10.0f, 10.0f));
    s.script.TouchBegin(s.After(3), 1, Vec2(50.0f, 50.0f));
    s.script.TouchMove(s.After(3), 4, Vec2(12.0f, 10.0f));
    s.script.TouchMove(s.After(4), 4, Vec2(12.0f, 10.0f));  // no change of place: still
    s.script.TouchEnd(s.After(5), 4, Vec2(13.0f, 10.0f));
    s.script.TouchCancel(s.After(6), 1);
    // One entry per frame. Frame 2 has no event, so finger 4 is stationary; finger 4 is listed
    // before finger 1 because it began first, not by id. An ended or cancelled touch shows for one
    // frame and is then gone.
    const std::vector<std::string> expected = {
        "4:began",
        "4:stationary",
        "4:moved 1:began",
        "4:stationary 1:stationary",
        "4:ended 1:stationary",
        "1:cancelled",
        "",
    };
    for (const std::string& frame : expected) {
        s.Frame();
        EXPECT_EQ(s.Touches(), frame);
    }
}

TEST(Input, EndedTouchKeepsItsLastPlaceForOneFrame) {
    InputScene s;
    s.script.TouchBegin(s.After(1), 0, Vec2(10.0f, 10.0f));
    s.script.TouchEnd(s.After(2), 0, Vec2(30.0f, 40.0f));
    s.Frame();
    s.Frame();
    ASSERT_EQ(s.input.TouchCount(), 1);
    // The end event carries its own position, which replaces the one from the press.
    EXPECT_EQ(s.input.GetTouch(0).position, Vec2(30.0f, 40.0f));
    EXPECT_EQ(s.input.PointerPosition(0), Vec2(30.0f, 40.0f));
    s.Frame();
    EXPECT_EQ(s.input.TouchCount(), 0);
    // Once the touch is dropped, its pointer has no position at all rather than a stale one.
    EXPECT_FALSE(s.input.PointerPosition(0));
}

TEST(Input, ATapWithinOneFrameIsAPressThenARelease) {
    InputScene s;
    s.script.Tap(s.Next(), Vec2(100.0f, 200.0f));
    s.Frame();
    EXPECT_TRUE(s.input.MousePressedThisFrame());
    EXPECT_TRUE(s.input.MouseHeld());
    // Tap queues press and release for the same moment; the release is held back, so the button
    // reads as held for this whole frame.
    EXPECT_FALSE(s.input.MouseReleasedThisFrame());
    EXPECT_EQ(s.input.MousePosition(), Vec2(100.0f, 200.0f));
    s.Frame();
    EXPECT_FALSE(s.input.MousePressedThisFrame());
    EXPECT_FALSE(s.input.MouseHeld());
    EXPECT_TRUE(s.input.MouseReleasedThisFrame());
    s.Frame();
    EXPECT_FALSE(s.input.MouseReleasedThisFrame());
}

TEST(Input, ATouchThatBeginsAndEndsInOneFrameIsSeenInTwo) {
    InputScene s;
    s.script.TouchBegin(s.Next(), 0, Vec2(5.0f, 5.0f));
    s.script.TouchEnd(s.Next(), 0, Vec2(5.0f, 5.0f));
    s.script.TouchBegin(s.Next(), 1, Vec2(9.0f, 9.0f));  // queued behind the release, keeps its order
    s.Frame();
    EXPECT_EQ(s.Touches(), "0:began");
    s.Frame();
    // Finger 0's release waits for the second frame, and finger 1's press waits behind it although
    // it was due in the first.
    EXPECT_EQ(s.Touches(), "0:ended 1:began");
}

TEST(Input, IgnoresAReleaseWithoutAPressAndKeepsTheScreenSizePositive) {
    InputScene s;
    s.script.Release(s.Next(), Vec2(1.0f, 1.0f));
    s.script.TouchEnd(s.Next(), 2, Vec2(1.0f, 1.0f));
    s.Frame();
    EXPECT_FALSE(s.input.MouseReleasedThisFrame());
    EXPECT_EQ(s.input.TouchCount(), 0);

    s.input.SetScreenSize(Vec2(800.0f, 0.0f));
    // A height of 0 refuses the whole size, the valid width of 800 included, and the earlier 1080
    // by 1920 stays.
    EXPECT_EQ(s.input.ScreenSize(), Vec2(1080.0f, 1920.0f));
}

}  // namespace
}  // namespace eng::test
