/*
 * Calls a frame function with the seconds from a clock until it returns false, then calls the end
 * callback. On most paths this is a plain blocking loop over a real or a simulated clock. In a
 * browser with real time, the state moves into one static object instead, and the page calls back
 * for each frame.
 */
#include "platform/core/FrameLoop.h"

#include <memory>
#include <utility>

#include "platform/core/Time.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace eng {
namespace {

template <class Clock>
void Loop(Clock clock, const FrameLoop::Frame& frame) {
    while (frame(clock.NextFrame())) {}
}

#ifdef __EMSCRIPTEN__

// The loop the page calls once per animation frame.
struct PageLoop {
    RealClock clock;
    FrameLoop::Frame frame;
    std::function<void()> ended;
    bool paused = false;
};
std::unique_ptr<PageLoop> pageLoop;

void PageFrame() {
    if (pageLoop->frame(pageLoop->clock.NextFrame())) return;
    emscripten_cancel_main_loop();
    // Ownership leaves the global before the callback, so Pause and Resume already find no loop,
    // and a run started from the callback can fill pageLoop without being wiped here.
    const std::unique_ptr<PageLoop> finished = std::move(pageLoop);
    finished->ended();
}

#endif

}  // namespace

bool FrameLoop::Run(FrameClock clock, Frame frame, std::function<void()> ended) {
#ifdef __EMSCRIPTEN__
    if (clock.realTime) {
        pageLoop = std::make_unique<PageLoop>(PageLoop{RealClock(), std::move(frame), std::move(ended)});
        // 0 frames a second: the browser's animation frames set the pace.
        emscripten_set_main_loop(PageFrame, 0, false);
        return false;
    }
#endif
    RunHere(clock, frame);
    ended();
    return true;
}

void FrameLoop::RunHere(FrameClock clock, const Frame& frame) {
    if (clock.realTime) {
        Loop(RealClock(), frame);
    } else {
        Loop(HeadlessClock(clock.fps), frame);
    }
}

void FrameLoop::Pause() {
#ifdef __EMSCRIPTEN__
    if (!pageLoop || pageLoop->paused) return;
    pageLoop->paused = true;
    emscripten_pause_main_loop();
#endif
}

void FrameLoop::Resume() {
#ifdef __EMSCRIPTEN__
    if (!pageLoop || !pageLoop->paused) return;
    pageLoop->paused = false;
    // Restarted before frames resume, or the first one would cover the time away.
    pageLoop->clock.Restart();
    emscripten_resume_main_loop();
#endif
}

}  // namespace eng
