#pragma once
#include <cmath>
#include <cstddef>
#include <vector>

// Listening aids for tests: what pitch and what level a stretch of sound has.
namespace audiotest {

// The fundamental frequency of mono samples [from, from + count) by normalised
// autocorrelation: the shortest period in [1 / maxHz, 1 / minHz] whose correlation comes
// within 15 % of the best one (so a note is not taken an octave low), refined between
// samples. 0 when nothing in the range repeats (correlation under 0.5).
inline double Fundamental(const std::vector<float>& mono, size_t from, size_t count, int rate, double minHz,
                          double maxHz) {
    const size_t shortest = static_cast<size_t>(rate / maxHz);
    const size_t longest = static_cast<size_t>(rate / minHz) + 1;
    if (from + count + longest > mono.size() || count < 2 * longest) return 0.0;
    std::vector<double> r(longest + 2, 0.0);
    auto correlate = [&](size_t lag) {
        double xy = 0.0, xx = 0.0, yy = 0.0;
        for (size_t i = from; i < from + count; ++i) {
            xy += mono[i] * mono[i + lag];
            xx += mono[i] * mono[i];
            yy += mono[i + lag] * mono[i + lag];
        }
        return xx > 0.0 && yy > 0.0 ? xy / std::sqrt(xx * yy) : 0.0;
    };
    double best = 0.0;
    for (size_t lag = shortest; lag <= longest + 1; ++lag) {
        r[lag] = correlate(lag);
        if (lag <= longest) best = std::fmax(best, r[lag]);
    }
    if (best < 0.5) return 0.0;
    for (size_t lag = std::max<size_t>(shortest, 1); lag <= longest; ++lag) {
        if (r[lag] < 0.85 * best || r[lag] < r[lag - 1] || r[lag] < r[lag + 1]) continue;
        const double a = r[lag - 1], b = r[lag], c = r[lag + 1];
        const double denominator = a - 2.0 * b + c;
        const double shift = denominator != 0.0 ? 0.5 * (a - c) / denominator : 0.0;
        return rate / (static_cast<double>(lag) + shift);
    }
    return 0.0;
}

// Root mean square of mono samples [from, from + count).
inline double Level(const std::vector<float>& mono, size_t from, size_t count) {
    double sum = 0.0;
    for (size_t i = from; i < from + count && i < mono.size(); ++i) sum += mono[i] * mono[i];
    return count > 0 ? std::sqrt(sum / static_cast<double>(count)) : 0.0;
}

}  // namespace audiotest
