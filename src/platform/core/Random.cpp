/*
 * Draws from one shared generator, one 32-bit output per value, so results depend on the seed and
 * the order of calls.
 */
#include "platform/core/Random.h"

#include <algorithm>

namespace eng {

std::mt19937& Random::Generator() {
    static std::mt19937 generator(5489u);
    return generator;
}

void Random::Seed(uint32_t seed) { Generator().seed(seed); }

float Random::Value() { return UnitFromBits(static_cast<uint32_t>(Generator()())); }

float Random::UnitFromBits(uint32_t bits) { return static_cast<float>(static_cast<double>(bits) / 4294967295.0); }

float Random::Range(float min, float max) {
    // Rounding could step just past an end; the ends themselves must stay reachable.
    const float v = min + (max - min) * Value();
    return min <= max ? std::clamp(v, min, max) : std::clamp(v, max, min);
}

// Scales the draw by multiply and shift: for Range(0, 6), 0x80000000 * 6 >> 32 gives 3. The 64-bit
// span holds even the full int range.
int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    const uint64_t draw = (static_cast<uint64_t>(Generator()()) * span) >> 32;
    return static_cast<int>(min + static_cast<int64_t>(draw));
}

}  // namespace eng
