/*
 * Turns amounts and seconds into short text, draws chances and empties containers. FormatNum picks
 * the unit and hands the quotient to OneDecimal, which rounds in whole numbers over the printed
 * digits instead of in floating point. FormatTime joins two TwoDigits results.
 */
#include "flow/G.h"

#include <cassert>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"

namespace {

constexpr int THOUSAND = 1000;
constexpr int MILLION = 1000000;
constexpr int BILLION = 1000000000;

int64_t PowerOfTen(int exponent) {
    int64_t value = 1;
    while (exponent-- > 0) value *= 10;
    return value;
}

// The quotient written with one decimal: first taken to 7 significant digits, then rounded
// to tenths with halves away from zero, so 1.05f (stored as 1.0499999…) gives 1.1.
std::string OneDecimal(float quotient) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6e", static_cast<double>(quotient));  // d.dddddde±XX
    // Skips the character after the first digit, the decimal point, and joins the seven digits
    // into one whole number.
    const std::string digits = std::string(1, text[0]) + std::string(text + 2, 6);
    const int64_t significand = std::atoll(digits.c_str());
    const int exponent = std::atoi(text + 9);
    // The quotients here lie between 1 and 2,147.5, so the exponent is 0 to 3.
    assert(exponent >= 0 && exponent < 5);
    // The significand is the quotient times 10^(6 - exponent), so this divisor leaves tenths. For
    // 1.05f the digits are 1050000 and the exponent 0: (1050000 + 50000) / 100000 is 11, written
    // as 1.1.
    const int64_t divisor = PowerOfTen(5 - exponent);
    const int64_t tenths = (significand + divisor / 2) / divisor;
    return std::to_string(tenths / 10) + std::localeconv()->decimal_point + std::to_string(tenths % 10);
}

std::string TwoDigits(int value) {
    // Widened before the sign is turned, because the lowest int has no positive counterpart in 32
    // bits.
    const int64_t magnitude = value < 0 ? -static_cast<int64_t>(value) : value;
    std::string text = value < 0 ? "-" : "";
    if (magnitude < 10) text += '0';
    return text += std::to_string(magnitude);
}

}  // namespace

std::string G::FormatNum(int num) {
    const auto scaled = [num](int unit, const char* suffix) {
        return OneDecimal(static_cast<float>(num) / static_cast<float>(unit)) + suffix;
    };
    // The unit is chosen before rounding, so 999999 stays in thousands and reads "1000.0K".
    if (num >= BILLION + 1) return scaled(BILLION, "B");
    if (num >= MILLION + 1) return scaled(MILLION, "M");
    if (num >= THOUSAND + 1) return scaled(THOUSAND, "K");
    return std::to_string(num);
}

// Division truncates towards zero and the remainder takes the sign of num, so -65 gives "-01:-05".
std::string G::FormatTime(int num) { return TwoDigits(num / 60) + ":" + TwoDigits(num % 60); }

bool G::Guess(float probability) { return eng::Random::Value() > 1.0f - probability; }

void G::CleanContentContainer(eng::GameObject* contentContainer) {
    if (!contentContainer) return;
    for (const auto& child : contentContainer->Children()) eng::Destroy(child.get());
}
