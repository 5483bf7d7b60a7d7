/*
 * Pushes SDL key events into the real event queue and counts the button clicks that come out. The
 * SDL source turns a mapped key into a tap on the button with the matching control name, which
 * then takes a few frames to pass through the UI. SDL's event system must be running before keys
 * are pushed.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "SkipOrFail.h"
#include "platform/input/SdlInputSource.h"
#include "platform/ui/UiTestScene.h"

namespace eng::test {
namespace {

void PushKey(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    // SDL copies the event into its queue, so the local may go out of scope.
    SDL_PushEvent(&event);
}

TEST(KeyboardShortcut, TapsTheControlLikeAFinger) {
    if (SDL_Init(SDL_INIT_EVENTS) != 0) SKIP_OR_FAIL() << SDL_GetError();
    // Events left from start-up or an earlier test would otherwise be read as input here.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    {
        // The inner block destroys the scene and its SDL source before SDL_Quit runs.
        UiTestScene s;
        s.input.EmplaceSource<SdlInputSource>();
        int nitro = 0;
        int next = 0;
        s.AddButton(s.Root(), "nitro", UiTestScene::At(Vec2(800.0f, 300.0f)))->AddListener([&] { ++nitro; });
        s.AddButton(s.Root(), "next", UiTestScene::At(Vec2(540.0f, 900.0f)))->AddListener([&] { ++next; });

        PushKey(SDLK_SPACE);
        PushKey(SDLK_RETURN);  // no start button on screen: presses next
        // Both taps need frames to press and release; the exact counts also catch a key that fires
        // twice.
        s.Frames(10);
        EXPECT_EQ(nitro, 1);
        EXPECT_EQ(next, 1);
    }
    SDL_Quit();
}

TEST(KeyboardShortcut, ARemappedKeyTapsItsNewControlAndTheOldKeyNothing) {
    if (SDL_Init(SDL_INIT_EVENTS) != 0) SKIP_OR_FAIL() << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    {
        UiTestScene s;
        std::vector<std::string> problems;
        s.input.EmplaceSource<SdlInputSource>().SetKeyMap(KeyMap::Remapped({{"nitro", "Left Shift"}}, problems));
        int nitro = 0;
        s.AddButton(s.Root(), "nitro", UiTestScene::At(Vec2(800.0f, 300.0f)))->AddListener([&] { ++nitro; });

        // Space is nitro's key in the default map, so this proves the remap replaces the binding
        // instead of adding a second one.
        PushKey(SDLK_SPACE);
        s.Frames(5);
        EXPECT_EQ(nitro, 0);
        PushKey(SDLK_LSHIFT);
        s.Frames(5);
        EXPECT_EQ(nitro, 1);
    }
    SDL_Quit();
}

}  // namespace
}  // namespace eng::test
