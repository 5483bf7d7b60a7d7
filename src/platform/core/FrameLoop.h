#pragma once
#include <functional>

namespace eng {

// Where the frame times of a run come from: the wall clock between frames, or exactly
// 1/fps of game time a frame, as fast as the machine goes (headless runs).
struct FrameClock {
    bool realTime = false;
    int fps = 60;
};

// Drives a run's frames. `frame` gets the seconds the frame covers (the engine cuts a long
// one) and returns false once the run should stop; `ended` is then called, once.
//
// A simulated clock, and the real clock of a desktop window, run the frames here one after
// another, and Run returns true after `ended`. A page in a browser must keep its only thread
// for the browser: there Run hands the frames to the page, one per animation frame, and
// returns false at once, so whatever the frames use must outlive the call; `ended` follows
// the last frame.
class FrameLoop {
public:
    using Frame = std::function<bool(double frameSeconds)>;

    static bool Run(FrameClock clock, Frame frame, std::function<void()> ended);
    // The frames run here, one after another, on every platform.
    static void RunHere(FrameClock clock, const Frame& frame);

    // The page went out of sight (another tab, the screen off): no frames until Resume, and
    // the time away is not game time. A loop that runs here has nothing to pause.
    static void Pause();
    static void Resume();
};

}  // namespace eng
