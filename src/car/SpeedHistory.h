#pragma once
#include <array>
#include <cstddef>

// The gear model's speed at its last physics steps, so a press is judged by the speed the car
// had at the moment of the touch rather than at the frame that handles it: between two steps
// the speed is interpolated, before the first kept it is the first's, past the last the last's.
class SpeedHistory {
public:
    // Enough steps for the longest frame the engine runs (a third of a second).
    static constexpr size_t CAPACITY = 20;

    // The speed (km/h) measured at game time `at`; times go forward.
    void Add(double at, float speed);
    // The speed at `at`, from the steps kept; 0 before any was added.
    float At(double at) const;
    bool Empty() const { return count_ == 0; }
    // The time of the last step added; 0 before any.
    double LastTime() const { return count_ == 0 ? 0.0 : Oldest(count_ - 1).at; }

private:
    struct Sample {
        double at = 0.0;
        float speed = 0.0f;
    };
    // The i-th oldest kept sample.
    const Sample& Oldest(size_t i) const { return samples_[(next_ + CAPACITY - count_ + i) % CAPACITY]; }
    static float Between(const Sample& a, const Sample& b, double at);

    std::array<Sample, CAPACITY> samples_{};
    size_t next_ = 0;
    size_t count_ = 0;
};
