/*
 * Checks that work shared among threads gives the same results when a SingleThreaded object
 * switches the threads off. The switch lasts as long as that object lives, so each test places it
 * to cover just the part it needs.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/core/Workers.h"
#include "platform/render/Painter.h"

namespace {

// A picture big enough that the painter shares its rows out among threads where it can.
eng::PixelImage PaintBadge() {
    eng::Painter painter(512, 256);
    painter.Shadow(eng::RoundedBox(painter.Center(), eng::Vec2(220.0f, 90.0f), 40.0f), eng::Vec2(4.0f, -6.0f), 12.0f,
                   eng::Rgb(0x000000, 0.5f));
    painter.Fill(eng::RoundedBox(painter.Center(), eng::Vec2(220.0f, 90.0f), 40.0f),
                 eng::LinearGradient(eng::Vec2(0.0f, 0.0f), eng::Vec2(0.0f, 256.0f),
                                     {{0.0f, eng::Rgb(0x1b8f3a)}, {1.0f, eng::Rgb(0x52d273)}}));
    painter.Fill(eng::Star(painter.Center(), 70.0f, 30.0f, 5), eng::Rgb(0xffd23f));
    return painter.Finish();
}

TEST(Workers, SingleThreadedPaintingGivesTheSamePixels) {
    // Painted before the switch below, so it uses whatever threads there are.
    const eng::PixelImage shared = PaintBadge();
    eng::Workers::SingleThreaded alone;
    EXPECT_EQ(eng::Workers::Count(), 1u);
    EXPECT_EQ(PaintBadge().rgba, shared.rgba);
}

TEST(Workers, WithoutThreadsATaskRunsOnTheCallerWhenItsResultIsAsked) {
    eng::Workers::SingleThreaded alone;
    const std::thread::id caller = std::this_thread::get_id();
    bool ran = false;
    auto task = eng::Workers::Start([&ran] {
        ran = true;
        return std::this_thread::get_id();
    });
    // Start has only stored the task; get() below runs it, which is why the caller's thread id
    // comes back.
    EXPECT_FALSE(ran);
    EXPECT_EQ(task.get(), caller);
    EXPECT_TRUE(ran);
}

TEST(Workers, CountComesBackWhenTheSingleThreadedScopeEnds) {
    // The count is compared with its earlier value, as it depends on the machine.
    const unsigned shared = eng::Workers::Count();
    { eng::Workers::SingleThreaded alone; }
    EXPECT_EQ(eng::Workers::Count(), shared);
}

}  // namespace
