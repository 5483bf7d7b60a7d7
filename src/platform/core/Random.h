#pragma once
#include <cstdint>
#include <random>

namespace eng {

// The one seedable generator of the game. Own arithmetic over mt19937 so a seed gives the
// same numbers with every standard library.
class Random {
public:
    static void Seed(uint32_t seed);
    // Uniform in [min, max], both ends included.
    static float Range(float min, float max);
    // Uniform in [min, max), the upper end excluded; min when the range is empty.
    static int Range(int min, int max);
    // Uniform in [0, 1], both ends included.
    static float Value();
    // The mapping Value() uses: 32 random bits onto [0, 1], all zeros to 0 and all ones to 1.
    static float UnitFromBits(uint32_t bits);

private:
    static std::mt19937& Generator();
};

}  // namespace eng
