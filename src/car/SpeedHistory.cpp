/*
 * Keeps the latest speed samples in a ring buffer and reads back the speed at a past moment.
 */
#include "car/SpeedHistory.h"

#include <algorithm>

void SpeedHistory::Add(double at, float speed) {
    // Once CAPACITY samples are held, next_ is the oldest one's slot, so this write replaces it.
    samples_[next_] = Sample{at, speed};
    next_ = (next_ + 1) % CAPACITY;
    count_ = std::min(count_ + 1, CAPACITY);
}

float SpeedHistory::Between(const Sample& a, const Sample& b, double at) {
    const double span = b.at - a.at;
    if (span <= 0.0) return b.speed;
    const double f = (at - a.at) / span;
    // Steps of 100 at 1.00 s and 104 at 1.02 s give 101 at 1.005 s.
    return static_cast<float>(a.speed + (b.speed - a.speed) * f);
}

float SpeedHistory::At(double at) const {
    if (count_ == 0) return 0.0f;
    const Sample& first = Oldest(0);
    const Sample& last = Oldest(count_ - 1);
    if (at <= first.at) return first.speed;
    if (at >= last.at) return last.speed;
    for (size_t i = 1; i < count_; ++i)
        if (at <= Oldest(i).at) return Between(Oldest(i - 1), Oldest(i), at);
    return last.speed;
}
