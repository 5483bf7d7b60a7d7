#pragma once
#include <cstdint>
#include <optional>

namespace eng {

// The clock state of one engine. Game time is one clock for the whole frame; the time step
// read in a physics stage is the fixed step, in every other stage the frame time.
struct TimeState {
    double time = 0.0;
    float frameDelta = 0.0f;
    float fixedDelta = 0.02f;
    int64_t frame = 0;
    bool inPhysicsStage = false;
    double physicsTime = 0.0;         // how far the physics steps have carried the world
    std::optional<double> inputTime;  // the moment of the input being handled, if any
};

class Time {
public:
    static float DeltaTime();
    static float FixedDeltaTime();
    static float FrameDeltaTime();
    // Game seconds since the engine started, at the start of this frame.
    static double Now();
    static int64_t FrameCount();
    // The game time the physics world stands at: in a step's FixedUpdate the moment the step
    // starts from, elsewhere the end of the last step (a fixed step or less behind Now()).
    static double PhysicsTime();
    // The moment the input being handled happened: inside the handlers of a press or a release,
    // the game time of that press or release (from the last frame's time to this one's); anywhere
    // else Now().
    static double InputTime();

    static void Bind(TimeState* state);
    static TimeState* Bound();
};

// While it lives, InputTime() is `at`: for the handlers of one press or release.
class HandlingInputAt {
public:
    explicit HandlingInputAt(double at);
    HandlingInputAt(const HandlingInputAt&) = delete;
    HandlingInputAt& operator=(const HandlingInputAt&) = delete;
    ~HandlingInputAt();

private:
    std::optional<double> outer_;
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
