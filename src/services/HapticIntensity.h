#pragma once
#include <cstdint>

// Strength of a haptic pulse.
enum class HapticIntensity : int32_t { Light = 0, Medium = 1, Heavy = 2 };
