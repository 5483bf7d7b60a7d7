#pragma once
#include <cstdint>

namespace eng {

// The clock state of one engine. Game time is one clock for the whole frame; the time step
// read in a physics stage is the fixed step, in every other stage the frame time.
struct TimeState {
    double time = 0.0;
    float frameDelta = 0.0f;
    float fixedDelta = 0.02f;
    int64_t frame = 0;
    bool inPhysicsStage = false;
};

class Time {
public:
    static float DeltaTime();
    static float FixedDeltaTime();
    static float FrameDeltaTime();
    // Game seconds since the engine started, at the start of this frame.
    static double Now();
    static int64_t FrameCount();

    static void Bind(TimeState* state);
    static TimeState* Bound();
};

// Frame times for the loop: the headless clock advances exactly 1/fps per frame, the real
// clock measures the wall time between frames.
class HeadlessClock {
public:
    explicit HeadlessClock(int fps) : step_(1.0 / fps) {}
    double NextFrame() const { return step_; }

private:
    double step_;
};

class RealClock {
public:
    RealClock();
    double NextFrame();
    // The time since the last frame is not counted: the next frame is measured from now.
    void Restart();

private:
    uint64_t last_;
};

}  // namespace eng
