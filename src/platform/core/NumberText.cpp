#include "platform/core/NumberText.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace eng {

// libstdc++ announces its floating-point conversions with the feature macro; libc++ 13 has
// neither them nor the macro.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define SHIFTLINE_FLOAT_CHARCONV 1
#endif

namespace number_text {
namespace {

constexpr int MAX_FLOAT_DIGITS = 9;  // enough for every float to read back exactly

// A decimal as a whole number of significant digits and the power of ten of its last digit.
struct Decimal {
    uint64_t digits = 0;
    int exponent = 0;
};

float ReadFloat(const Decimal& d) {
    char text[40];
    std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(d.digits), d.exponent);
    return std::strtof(text, nullptr);
}

// `value` (finite, above 0) rounded to `count` significant digits.
Decimal Rounded(float value, int count) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*e", count - 1, static_cast<double>(value));
    Decimal d;
    const char* c = text;
    for (; *c != 'e'; ++c)
        if (*c != '.') d.digits = d.digits * 10 + static_cast<uint64_t>(*c - '0');
    d.exponent = std::atoi(c + 1) - (count - 1);
    return d;
}

uint64_t PowerOfTen(int exponent) {
    uint64_t power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

// The decimal of `count` digits next to `d`, below it or above; below a power of ten the
// digits get finer (1000 -> 999 at the next lower exponent).
Decimal Neighbour(const Decimal& d, bool below, int count) {
    if (!below) return Decimal{d.digits + 1, d.exponent};
    if (d.digits == PowerOfTen(count - 1)) return Decimal{PowerOfTen(count) - 1, d.exponent - 1};
    return Decimal{d.digits - 1, d.exponent};
}

// The decimal of `count` digits that reads back as `value`, if there is one. The nearest
// (printf rounds halfway values to an even digit, as std::to_chars does) when it does; else
// the one on the other side of the value, which can still read back where the float's
// rounding range is lopsided (at a power of two). The nearest one's other neighbour is
// farther on its side, so it cannot.
std::optional<Decimal> ShortestOfLength(float value, int count) {
    const Decimal nearest = Rounded(value, count);
    if (ReadFloat(nearest) == value) return nearest;
    for (const bool below : {true, false}) {
        const Decimal candidate = Neighbour(nearest, below, count);
        if (candidate.digits != 0 && ReadFloat(candidate) == value) return candidate;
    }
    return std::nullopt;
}

Decimal Shortest(float value) {
    for (int count = 1; count < MAX_FLOAT_DIGITS; ++count)
        if (const std::optional<Decimal> found = ShortestOfLength(value, count)) return *found;
    return Rounded(value, MAX_FLOAT_DIGITS);
}

std::string Scientific(const std::string& digits, int leadExponent) {
    std::string text(1, digits[0]);
    if (digits.size() > 1) {
        text += '.';
        text.append(digits, 1);
    }
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", leadExponent < 0 ? '-' : '+', std::abs(leadExponent));
    return text + exponent;
}

// A whole number with more digits than its shortest form is written with its exact digits,
// as std::to_chars does: 7212154486784, not 7212154500000.
std::string Fixed(float value, const std::string& digits, int leadExponent) {
    const int count = static_cast<int>(digits.size());
    if (leadExponent < 0) {
        std::string text = "0.";
        text.append(static_cast<size_t>(-leadExponent - 1), '0');
        return text + digits;
    }
    if (count <= leadExponent + 1) {
        char exact[48];
        std::snprintf(exact, sizeof exact, "%.0f", static_cast<double>(value));
        return exact;
    }
    const size_t point = static_cast<size_t>(leadExponent) + 1;
    std::string text = digits.substr(0, point);
    text += '.';
    return text.append(digits, point);
}

}  // namespace

std::string ShortestTextFromPrintf(float value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return sign + "nan";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0.0f) return sign + "0";
    Decimal d = Shortest(std::fabs(value));
    while (d.digits % 10 == 0) {
        d.digits /= 10;
        ++d.exponent;
    }
    const std::string digits = std::to_string(d.digits);
    const int leadExponent = d.exponent + static_cast<int>(digits.size()) - 1;
    const std::string fixed = Fixed(std::fabs(value), digits, leadExponent);
    const std::string scientific = Scientific(digits, leadExponent);
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

std::optional<double> ParseNumberWithStrtod(std::string_view text) {
    // strtod takes more than from_chars does: leading spaces, a plus sign, hexadecimal.
    if (text.empty() || text.front() == '+' || std::isspace(static_cast<unsigned char>(text.front())))
        return std::nullopt;
    const std::string_view unsigned_ = text.front() == '-' ? text.substr(1) : text;
    if (unsigned_.empty() || unsigned_.front() == '+' || unsigned_.front() == '-') return std::nullopt;
    if (unsigned_.find_first_of("xX") != std::string_view::npos) return std::nullopt;
    const std::string whole(text);
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(whole.c_str(), &end);
    if (end != whole.c_str() + whole.size() || errno == ERANGE) return std::nullopt;
    return value;
}

double ShortDecimalFromPrintf(float value) {
    char text[32];
    for (int digits = 6; digits < 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) return std::strtod(text, nullptr);
    }
    return value;
}

}  // namespace number_text

#ifdef SHIFTLINE_FLOAT_CHARCONV

std::string ShortestText(float value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

namespace {

// Significant digits of a shortest text from std::to_chars, or 0 for a whole number written
// in full: that one carries the value's exact digits, not its shortest ones.
int SignificantDigits(const char* text, const char* end) {
    const char* mantissa = std::find(text, end, 'e');
    const bool whole = mantissa == end && std::find(text, end, '.') == end;
    int digits = 0;
    int trailingZeros = 0;
    for (const char* c = text; c != mantissa; ++c) {
        if (*c < '0' || *c > '9' || (*c == '0' && digits == 0)) continue;
        ++digits;
        trailingZeros = *c == '0' ? trailingZeros + 1 : 0;
    }
    digits -= trailingZeros;
    return whole && digits > 6 ? 0 : digits;
}

bool PowerOfTwo(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return (bits & 0x7fffffu) == 0;
}

// ShortDecimal from the shortest text alone, where that decides it; nothing where it does not.
// A normal float's rounding range reaches less than half its spacing from it, which is finer
// than a step of its sixth digit: so a shortest text of at most six digits is also its
// nearest six-digit one, and printf's "%.6g" writes it. A shortest text of eight digits
// means no text of fewer reads back, while the nearest eight-digit one does (off a power of
// two the range is even on both sides, and nothing else is nearer). Nine digits means none
// of eight or fewer does.
std::optional<double> FromShortestText(float value) {
    if (!std::isnormal(value)) return std::nullopt;
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, value).ptr;
    const int digits = SignificantDigits(text, end);
    if (digits == 9) return static_cast<double>(value);
    if (digits == 0 || digits == 7 || (digits == 8 && PowerOfTwo(value))) return std::nullopt;
    double decimal = 0.0;
    std::from_chars(text, end, decimal);
    return decimal;
}

}  // namespace

// The same texts as printf's (the library's conversions with a precision are defined as
// printf's), at a fraction of its cost: a race's ghost is some ten thousand floats. Most are
// settled by their shortest text; the rest try six, seven and eight digits in turn.
double ShortDecimal(float value) {
    if (const std::optional<double> decimal = FromShortestText(value)) return *decimal;
    char text[32];
    for (int digits = 6; digits < 9; ++digits) {
        const char* end =
            std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::general, digits).ptr;
        float back = 0.0f;
        std::from_chars(text, end, back);
        if (back == value) {
            double decimal = 0.0;
            std::from_chars(text, end, decimal);
            return decimal;
        }
    }
    return value;
}

#else

std::string ShortestText(float value) { return number_text::ShortestTextFromPrintf(value); }

double ShortDecimal(float value) { return number_text::ShortDecimalFromPrintf(value); }

std::optional<double> ParseNumber(std::string_view text) { return number_text::ParseNumberWithStrtod(text); }

#endif

}  // namespace eng
