/*
 * Converts between HUD numbers and their text, giving a defined result for out-of-range and
 * unreadable input.
 */
#include "hud/WholeNumber.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace hud {

int WholeNumber(float value) {
    // Checked before the cast: a float outside the int range would make it undefined.
    constexpr double LOW = std::numeric_limits<int>::min();
    // Kept as double because float cannot hold 2147483647 and would round it up to 2147483648.
    constexpr double HIGH = std::numeric_limits<int>::max();
    if (std::isnan(value)) return 0;
    const double truncated = std::trunc(static_cast<double>(value));
    if (truncated <= LOW) return std::numeric_limits<int>::min();
    if (truncated >= HIGH) return std::numeric_limits<int>::max();
    return static_cast<int>(truncated);
}

std::string WholeNumberText(float value) { return std::to_string(WholeNumber(value)); }

int ParseWholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits: "12" gives 12, while "12 km/h", an empty text and
    // an overflowing number give 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace hud
