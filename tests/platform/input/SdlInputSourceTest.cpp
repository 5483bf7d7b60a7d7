/*
 * Checks how SDL finger and mouse events become Input's touches and mouse state. A test pushes
 * events into SDL's queue, runs a frame so that the source hands them to Input, then reads Input
 * back. The queue belongs to the whole process, so the fixture starts SDL, empties the queue
 * before each test and shuts SDL down after it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "SkipOrFail.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInputSource.h"

namespace eng::test {
namespace {

// SDL's event queue without a window: events are pushed as the window system would.
struct SdlEvents : ::testing::Test {
    void SetUp() override {
        if (SDL_Init(SDL_INIT_EVENTS) != 0) SKIP_OR_FAIL() << SDL_GetError();
        // Events already waiting would be mixed with the pushed ones and could be taken for the
        // one event the last test expects to find left.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { SDL_Quit(); }

    static void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        // SDL copies the event into its queue, so the local variable may go out of scope.
        SDL_PushEvent(&event);
    }
    static void MouseButton(Uint32 type, Uint32 which, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }

    // The order of these members matters: input is created in engine, and source in input. They
    // are built before SetUp runs, so the source exists before SDL is started.
    Engine engine;
    Input& input = engine.EmplaceService<Input>();
    SdlInputSource& source = input.EmplaceSource<SdlInputSource>();
    void Frame() { engine.Frame(1.0 / 60.0); }
};

TEST_F(SdlEvents, FingerFractionsBecomeScreenPixels) {
    input.SetScreenSize(Vec2(1080.0f, 1920.0f));
    // SDL gives finger positions as fractions of the window: 0.5 * 1080 = 540 and 0.25 * 1920 =
    // 480.
    Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
    Frame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, Vec2(540.0f, 480.0f));
}

TEST_F(SdlEvents, FingerIdsAreSmallAndReused) {
    Finger(SDL_FINGERDOWN, 77, 0.1f, 0.1f);
    Finger(SDL_FINGERDOWN, 912345678, 0.2f, 0.2f);
    Frame();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    // Lifting finger 77 frees its small id 0, while the other finger keeps id 1.
    Finger(SDL_FINGERUP, 77, 0.1f, 0.1f);
    Frame();
    Finger(SDL_FINGERDOWN, 55, 0.3f, 0.3f);
    Frame();
    ASSERT_EQ(input.TouchCount(), 2);
    // The new finger takes the freed id 0 but is listed second, after the finger still down, so an
    // index into the touches is not a finger id.
    EXPECT_EQ(input.GetTouch(1).fingerId, 0);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
}

TEST_F(SdlEvents, MouseEventsMadeUpFromTouchesAreSkipped) {
    // SDL marks mouse events it makes from touches with this id. Hearing them would count one
    // finger twice.
    MouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 10, 10);
    Frame();
    EXPECT_FALSE(input.MouseHeld());
    MouseButton(SDL_MOUSEBUTTONDOWN, 0, 30, 40);
    Frame();
    EXPECT_TRUE(input.MousePressedThisFrame());
    EXPECT_EQ(input.MousePosition(), Vec2(30.0f, 40.0f));
}

TEST_F(SdlEvents, OtherEventsAreLeftToTheWindowCode) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    MouseButton(SDL_MOUSEBUTTONDOWN, 0, 30, 40);
    Frame();
    EXPECT_TRUE(input.MouseHeld());
    SDL_Event left{};
    // Takes one event off the queue. The mouse press was queued behind the quit event and still
    // got through, so the source must pick out its own kinds and not stop at the first foreign
    // one.
    ASSERT_EQ(SDL_PeepEvents(&left, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 1);
    EXPECT_EQ(left.type, static_cast<Uint32>(SDL_QUIT));
}

}  // namespace
}  // namespace eng::test
