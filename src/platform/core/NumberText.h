#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Numbers as text, the same on every standard library. Saved settings, records and traces
// hold these texts, so a file written by one build reads back, and compares, the same in
// another.

// The shortest decimal that reads back as exactly `value`, written as std::to_chars writes it:
// fixed or scientific, whichever is shorter ("0.1", "100", "1e+20", "1.5e-07", "-0", "inf", "nan").
std::string ShortestText(float value);

// The whole of `text` as a number, in the form std::from_chars reads: an optional "-", digits
// with an optional point and exponent, or "inf", "infinity", "nan". Nothing for any other text
// (spaces, a leading "+", hexadecimal, trailing characters) or a value out of range.
std::optional<double> ParseNumber(std::string_view text);

// The double of the first of `value`'s texts of 6, 7 and 8 significant digits (printf's "%.6g"
// to "%.8g") that reads back as exactly `value`; `value` itself when none does. A file then
// holds 0.566 rather than 0.5660000443458557, and reads back the same float.
double ShortDecimal(float value);

// The same two built on the C library's printf and strtod, for standard libraries that lack
// the floating-point std::to_chars and std::from_chars (libc++ 13). Always built, so the
// tests hold them to the library's versions where those exist.
namespace number_text {
std::string ShortestTextFromPrintf(float value);
std::optional<double> ParseNumberWithStrtod(std::string_view text);
double ShortDecimalFromPrintf(float value);
}  // namespace number_text

}  // namespace eng
