/*
 * Turns a race's samples of time, distance and speed into the figures of its timeslip. Sample
 * keeps each point and times the marks passed since the one before, and Ramp adds a last point and
 * records the strip. Shift measures a gear change against the points kept so far, so samples have
 * to arrive before the shifts judged by them. End settles the result, and Fields writes out
 * whatever was recorded.
 */
#include "car/Timeslip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Where between two samples a value crossed `at`: 0 at the first, 1 at the second.
double Between(double from, double to, double at) {
    // Equal ends would divide by zero, so they count as crossed at the second sample.
    return to == from ? 1.0 : std::clamp((at - from) / (to - from), 0.0, 1.0);
}

double Lerp(double a, double b, double f) { return a + (b - a) * f; }

// Rounds to the millisecond: 12.34567 becomes 12.346.
double Seconds(double s) { return std::round(s * 1000.0) / 1000.0; }
double Kmh(float kmh) { return std::round(static_cast<double>(kmh) * 100.0) / 100.0; }

eng::TraceRecord ShiftRecord(const TimeslipShift& shift) {
    eng::TraceRecord record{{{"from", eng::TraceInt(shift.from)},
                             {"gear", eng::TraceInt(shift.gear)},
                             {"accepted", eng::TraceBool(shift.accepted)},
                             {"kmh", eng::TraceNumber(Kmh(shift.kmh))}}};
    auto& fields = record.fields;
    if (shift.seconds) fields.emplace_back("t", eng::TraceNumber(Seconds(*shift.seconds)));
    // The window is written only as a pair; one bound alone is dropped.
    if (shift.windowLow && shift.windowHigh) {
        fields.emplace_back("window_low", eng::TraceNumber(Kmh(*shift.windowLow)));
        fields.emplace_back("window_high", eng::TraceNumber(Kmh(*shift.windowHigh)));
    }
    fields.emplace_back("rating", eng::TraceText(shift.rating));
    if (shift.ms) fields.emplace_back("ms", eng::TraceInt(*shift.ms));
    return record;
}

}  // namespace

// A figure that was not reached leaves its key out, while the splits and shifts lists are written
// even when empty. Rounding happens only here, so the stored figures keep their full precision.
eng::TraceFields TimeslipFigures::Fields() const {
    eng::TraceFields fields{{"won", eng::TraceBool(won)}};
    if (zeroTo100) fields.emplace_back("zero_to_100", eng::TraceNumber(Seconds(*zeroTo100)));
    eng::TraceList marks;
    for (const TimeslipSplit& split : splits)
        marks.push_back({{{"mark", eng::TraceText(split.name)},
                          {"m", eng::TraceNumber(split.metres)},
                          {"t", eng::TraceNumber(Seconds(split.seconds))},
                          {"kmh", eng::TraceNumber(Kmh(split.kmh))}}});
    fields.emplace_back("splits", eng::TraceRecords(std::move(marks)));
    if (stripSeconds) fields.emplace_back("strip", eng::TraceNumber(Seconds(*stripSeconds)));
    if (trapKmh) fields.emplace_back("trap_kmh", eng::TraceNumber(Kmh(*trapKmh)));
    eng::TraceList picks;
    for (const TimeslipShift& shift : shifts) picks.push_back(ShiftRecord(shift));
    fields.emplace_back("shifts", eng::TraceRecords(std::move(picks)));
    fields.emplace_back("nitro_earned", eng::TraceInt(nitroEarned));
    fields.emplace_back("nitro_fired", eng::TraceInt(nitroFired));
    fields.emplace_back("jump_path", eng::TraceInt(jumpPath));
    if (raceSeconds) fields.emplace_back("race", eng::TraceNumber(Seconds(*raceSeconds)));
    if (blownSeconds) fields.emplace_back("blown", eng::TraceNumber(Seconds(*blownSeconds)));
    return fields;
}

void Timeslip::Sample(double seconds, float metres, float kmh) {
    if (PastRamp() || ended_) return;
    const Point point{seconds, metres, kmh};
    // Has to run before the push, while back() is still the previous point. The first point has
    // nothing to be compared with and times no mark.
    if (!points_.empty()) TimeMarks(points_.back(), point);
    points_.push_back(point);
}

void Timeslip::Ramp(double seconds, float metres, float kmh, float trapKmh) {
    if (PastRamp() || ended_) return;
    // The ramp's own point goes in first, so a mark passed since the last sample still gets its
    // time.
    Sample(seconds, metres, kmh);
    figures_.stripSeconds = seconds;
    figures_.trapKmh = trapKmh;
}

void Timeslip::TimeMarks(const Point& before, const Point& after) {
    // Only the first crossing counts; slowing down and passing the target again leaves the time
    // alone.
    if (!figures_.zeroTo100 && before.kmh < TARGET_KMH && after.kmh >= TARGET_KMH)
        figures_.zeroTo100 = Lerp(before.seconds, after.seconds, Between(before.kmh, after.kmh, TARGET_KMH));
    for (const TimeslipMark& mark : MARKS) {
        // A mark exactly on a sample belongs to the step that arrives there, not the one that
        // leaves it. For a mark at 100 m, samples of 98 m at 5.00 s and 102 m at 5.02 s give 5.01
        // s.
        if (!(before.metres < mark.metres && static_cast<double>(after.metres) >= mark.metres)) continue;
        const double f = Between(before.metres, after.metres, mark.metres);
        figures_.splits.push_back({mark.name, mark.metres, Lerp(before.seconds, after.seconds, f),
                                   static_cast<float>(Lerp(before.kmh, after.kmh, f))});
    }
}

std::optional<double> Timeslip::LastSeconds() const {
    if (points_.empty()) return std::nullopt;
    return points_.back().seconds;
}

void Timeslip::Shift(TimeslipShift shift) {
    if (ended_) return;
    // A shift without a time of its own takes the newest sample's, and stays without one if there
    // is none.
    if (!shift.seconds) shift.seconds = LastSeconds();
    const bool rated = shift.rating == "perfect" || shift.rating == "good" || shift.rating == "late";
    if (rated && shift.windowLow && shift.windowHigh)
        shift.ms = OffsetMs(shift.seconds.value_or(0.0), shift.kmh, *shift.windowLow, *shift.windowHigh);
    figures_.shifts.push_back(std::move(shift));
}

// Milliseconds from the window: positive after it, 0 inside, negative before it. If the speed
// passed the upper bound at 5.01 s, a shift above it at 5.10 s gives 90.
std::optional<int> Timeslip::OffsetMs(double seconds, float kmh, float low, float high) const {
    if (kmh > high) return static_cast<int>(std::lround((seconds - CrossedAt(high)) * 1000.0));
    if (kmh >= low) return 0;
    if (points_.size() < 2) return std::nullopt;
    const Point& last = points_.back();
    // Looks back ACCELERATION_STEPS samples, or to the first point when fewer are kept.
    const Point& back = points_[points_.size() - 1 - std::min<size_t>(ACCELERATION_STEPS, points_.size() - 1)];
    const double perSecond = static_cast<double>(last.kmh - back.kmh) / (last.seconds - back.seconds);
    // Written as a negation so that NaN, from two samples alike in time and speed, is refused
    // along with a steady or falling speed.
    if (!(perSecond > 0.0)) return std::nullopt;
    // 10 km/h short while gaining 40 km/h per second gives -250.
    return -static_cast<int>(std::lround(static_cast<double>(low - kmh) / perSecond * 1000.0));
}

// When the speed last rose past `high`: between the latest sample at or under it and the one
// after; at green when the car was never under it.
double Timeslip::CrossedAt(float high) const {
    for (size_t i = points_.size(); i-- > 0;) {
        if (points_[i].kmh > high) continue;
        // With no later sample to interpolate towards, the newest one's time is used.
        if (i + 1 == points_.size()) return points_[i].seconds;
        const Point& under = points_[i];
        const Point& over = points_[i + 1];
        return Lerp(under.seconds, over.seconds, Between(under.kmh, over.kmh, high));
    }
    return points_.empty() ? 0.0 : points_.front().seconds;
}

// Takes running totals: each call replaces the counts instead of adding to them.
void Timeslip::Nitro(int earned, int fired) {
    figures_.nitroEarned = earned;
    figures_.nitroFired = fired;
}

void Timeslip::End(double seconds, bool won) {
    // The first result stands; a later call changes neither the outcome nor its time.
    if (ended_) return;
    ended_ = true;
    figures_.won = won;
    if (won)
        figures_.raceSeconds = seconds;
    else
        figures_.blownSeconds = seconds;
}
