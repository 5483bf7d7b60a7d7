#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Trace.h"

// A distance along the strip that a timeslip times, from the start line.
struct TimeslipMark {
    const char* name;
    double metres;
};

// The time and speed at which the car passed a mark.
struct TimeslipSplit {
    std::string name;
    double metres = 0.0;
    double seconds = 0.0;
    float kmh = 0.0f;
};

// One pick of a gear slot and how it was judged.
struct TimeslipShift {
    int from = 0;  // the gear left (0 neutral)
    int gear = 0;  // the gear picked
    bool accepted = true;
    float kmh = 0.0f;               // the speed it was rated at
    std::optional<double> seconds;  // race time; none for a shift at the lights
    // The right-switch window of the gear left, which the rating judged the speed against;
    // none out of neutral.
    std::optional<float> windowLow;
    std::optional<float> windowHigh;
    std::string rating;  // "perfect", "good", "late", "none" or "refused"
    // Against the nearest edge of the window: below 0 that many ms before the car would have
    // reached its lower edge, above 0 that many ms after it passed its upper edge, 0 inside;
    // none for an unrated shift (or an early one while the car was not gaining speed).
    std::optional<int> ms;
};

// What a timeslip says about one race. Race time runs from green (the first physics step the
// car is free to move) in physics steps, so it never depends on the frame rate.
struct TimeslipFigures {
    bool won = false;
    std::optional<double> zeroTo100;     // s to 100 km/h on the strip
    std::vector<TimeslipSplit> splits;   // the marks the strip reached, in order
    std::optional<double> stripSeconds;  // green to the ramp, the strip's elapsed time
    std::optional<float> trapKmh;        // the ramp speed
    std::vector<TimeslipShift> shifts;
    int nitroEarned = 0;
    int nitroFired = 0;
    int jumpPath = 0;                    // 1 to 3; 0 before the ramp
    std::optional<double> raceSeconds;   // green to the end of the run-out: a won race
    std::optional<double> blownSeconds;  // green to the engine blowing up: a lost race

    // The `timeslip` trace event's fields: seconds to the millisecond, km/h to 0.01.
    eng::TraceFields Fields() const;
};

// Works a timeslip out from the car's state at each physics step of the strip: times at the
// marks and at 100 km/h interpolated between the two steps around them, and how far each
// shift fell from its window.
class Timeslip {
public:
    static constexpr float TARGET_KMH = 100.0f;
    static constexpr TimeslipMark MARKS[] = {{"60 ft", 18.288}, {"330 ft", 100.584}, {"1/8 mile", 201.168}};
    // Steps an early shift's acceleration is measured over.
    static constexpr int ACCELERATION_STEPS = 5;

    // The car's state after a physics step on the strip: seconds since green, metres from the
    // start line, speed. The first sample is the car at green.
    void Sample(double seconds, float metres, float kmh);
    // The car reached the ramp: the last sample of the strip, and the speed it left with.
    void Ramp(double seconds, float metres, float kmh, float trapKmh);
    bool PastRamp() const { return figures_.stripSeconds.has_value(); }
    // A pick of a gear slot; its time is the last sample's (the state the speed came from) and
    // its offset from the window is worked out here when it was rated.
    void Shift(TimeslipShift shift);
    void Nitro(int earned, int fired);
    void JumpPath(int path) { figures_.jumpPath = path; }
    // The race ended: won at the end of the run-out, or lost when the engine blew.
    void End(double seconds, bool won);
    bool Ended() const { return ended_; }

    const TimeslipFigures& Figures() const { return figures_; }

    // The offset of a rated shift at `kmh` from the window [low, high] given the samples so
    // far (see TimeslipShift::ms).
    std::optional<int> OffsetMs(double seconds, float kmh, float low, float high) const;

private:
    struct Point {
        double seconds;
        float metres;
        float kmh;
    };
    void TimeMarks(const Point& before, const Point& after);
    std::optional<double> LastSeconds() const;
    double CrossedAt(float high) const;

    std::vector<Point> points_;
    TimeslipFigures figures_;
    bool ended_ = false;
};
