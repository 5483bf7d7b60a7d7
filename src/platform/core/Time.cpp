/*
 * Answers the static clock queries from the bound TimeState, or from a file-wide fallback when
 * none is bound, so they work without an engine. HandlingInputAt writes to that same state, while
 * RealClock measures wall time independently of it.
 */
#include "platform/core/Time.h"

#include <cassert>
#include <chrono>

namespace eng {
namespace {
// Not owned: a state must be unbound or replaced here before it is destroyed.
TimeState* bound = nullptr;
TimeState fallback;
TimeState& State() { return bound ? *bound : fallback; }

uint64_t NowNanos() {
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}
}  // namespace

float Time::DeltaTime() {
    const TimeState& s = State();
    return s.inPhysicsStage ? s.fixedDelta : s.frameDelta;
}
float Time::FixedDeltaTime() { return State().fixedDelta; }
float Time::FrameDeltaTime() { return State().frameDelta; }
double Time::Now() { return State().time; }
int64_t Time::FrameCount() { return State().frame; }
double Time::PhysicsTime() { return State().physicsTime; }
double Time::InputTime() { return State().inputTime.value_or(State().time); }
void Time::Bind(TimeState* state) { bound = state; }
TimeState* Time::Bound() { return bound; }

// The replaced value is kept, so nested guards return to the outer one's time. The same state must
// be bound when the guard ends, or the old value lands in another clock.
HandlingInputAt::HandlingInputAt(double at) : outer_(State().inputTime) { State().inputTime = at; }
HandlingInputAt::~HandlingInputAt() { State().inputTime = outer_; }

RealClock::RealClock() : last_(NowNanos()) {}

double RealClock::NextFrame() {
    const uint64_t now = NowNanos();
    // Subtracted as integers and only then scaled: 16,000,000 ns become 0.016 s. The steady clock
    // does not run backwards, so the unsigned difference cannot wrap.
    const double seconds = static_cast<double>(now - last_) * 1e-9;
    last_ = now;
    return seconds;
}

void RealClock::Restart() { last_ = NowNanos(); }

}  // namespace eng
