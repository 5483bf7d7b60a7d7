// What a replay records of the input layer and how it is handed back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/ReplayInputSource.h"
#include "platform/input/ScriptedInputSource.h"

namespace eng::test {
namespace {

constexpr double FRAME = 1.0 / 60.0;

// One event as the listener heard it. The frame is read inside the callback, so it tells when the
// event was applied, not when it was scheduled.
struct Applied {
    int64_t frame;
    InputEventKind kind;
    Vec2 position;
};

}  // namespace

TEST(ReplayInput, EveryEventIsHeardInTheFrameItIsAppliedTapsAsTheirPressAndRelease) {
    Engine engine;
    Input& input = engine.EmplaceService<Input>();
    ScriptedInputSource& script = input.EmplaceSource<ScriptedInputSource>();
    // Resolves any tap to one fixed point, so the control press below needs no real control on
    // screen and must arrive at (30, 40).
    input.SetTapResolver([](const TapRequest&) { return std::optional<Vec2>(Vec2(30.0f, 40.0f)); });
    std::vector<Applied> heard;
    input.OnApplied([&](const InputEvent& e) { heard.push_back({Time::FrameCount(), e.kind, e.position}); });
    // Becomes two events: the press in frame 1, when the clock reaches its time, and the release
    // in frame 2.
    script.PressControl(FRAME, "start");
    // A press and its release in one frame: the release waits for the next frame.
    script.Press(3 * FRAME, Vec2(5.0f, 6.0f));
    script.Release(3 * FRAME, Vec2(5.0f, 6.0f));
    // The last event is due in frame 4; the fifth frame would show a stray extra one in the count.
    for (int i = 0; i < 5; ++i) engine.Frame(FRAME);
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[0].frame, 1);
    EXPECT_EQ(heard[0].kind, InputEventKind::MouseDown);
    EXPECT_EQ(heard[0].position, Vec2(30.0f, 40.0f));
    EXPECT_EQ(heard[1].frame, 2);
    EXPECT_EQ(heard[1].kind, InputEventKind::MouseUp);
    EXPECT_EQ(heard[2].frame, 3);
    EXPECT_EQ(heard[3].frame, 4);
    EXPECT_EQ(heard[3].kind, InputEventKind::MouseUp);
}

TEST(ReplayInput, OnlyTheReplayIsHeardItsPointsScaledToTheScreenInUse) {
    Engine engine;
    Input& input = engine.EmplaceService<Input>();
    ScriptedInputSource& script = input.EmplaceSource<ScriptedInputSource>();
    script.Press(FRAME, Vec2(900.0f, 900.0f));  // not heard
    // Both times are 0.0, so only the frame numbers can hold the press back to frame 2 and the
    // release to frame 3. Each input carries the size of the screen it was recorded on.
    const std::vector<ReplayInput> recorded = {
        {2, 0.0, InputEventKind::MouseDown, Vec2(540.0f, 960.0f), 0, Vec2(1080.0f, 1920.0f)},
        {3, 0.0, InputEventKind::MouseUp, Vec2(270.0f, 480.0f), 0, Vec2(540.0f, 960.0f)}};
    input.HearOnly(input.EmplaceSource<ReplayInputSource>(recorded));
    // The press was recorded at twice this size, so it is halved: 540 * 540 / 1080 = 270 and 960 *
    // 960 / 1920 = 480. The release was recorded at this size and keeps its point.
    input.SetScreenSize(Vec2(540.0f, 960.0f));
    engine.Frame(FRAME);
    EXPECT_FALSE(input.MouseHeld()) << "the script's press is dropped";
    engine.Frame(FRAME);
    EXPECT_TRUE(input.MousePressedThisFrame()) << "in its own frame";
    EXPECT_EQ(input.MousePosition(), Vec2(270.0f, 480.0f)) << "from a screen twice as large";
    engine.Frame(FRAME);
    EXPECT_TRUE(input.MouseReleasedThisFrame());
    EXPECT_EQ(input.MousePosition(), Vec2(270.0f, 480.0f)) << "from a screen of this size";
}

}  // namespace eng::test
