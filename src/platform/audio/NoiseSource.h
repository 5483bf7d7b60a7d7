#pragma once
#include <cstdint>

namespace eng {

// White noise from a generator of its own (xorshift), so making sounds never moves the
// game's random sequence and the same seed always gives the same sound.
class NoiseSource {
public:
    explicit NoiseSource(uint32_t seed = 0x9E3779B9u) : state_(seed | 1u) {}
    // -1..1
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }
    // 0..1
    float Unit() { return 0.5f * (Next() + 1.0f); }

private:
    uint32_t state_;
};

}  // namespace eng
