/*
 * Holds the conversions between floats and decimal text to fixed tables, to the standard library
 * and to each other. Each conversion has a general version and one named for printf or strtod, and
 * both must give the same result, so that saved text does not depend on which one is used. Tables
 * pin chosen values, while two sample builders supply thousands of floats for the comparisons. The
 * generators have fixed seeds, so a failing float comes up again on the next run.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/core/NumberText.h"

namespace {

using eng::number_text::ParseNumberWithStrtod;
using eng::number_text::ShortestTextFromPrintf;

struct TextCase {
    float value;
    const char* text;
};

// What today's saved files hold for these values, on every build.
const std::vector<TextCase> TEXTS = {
    {0.1f, "0.1"},
    {1.99f, "1.99"},
    {100.0f, "100"},
    {-2.5f, "-2.5"},
    {0.0f, "0"},
    {-0.0f, "-0"},
    {1e20f, "1e+20"},
    {1.5e-7f, "1.5e-07"},
    {0.001f, "0.001"},
    {1e-45f, "1e-45"},
    {16777216.0f, "16777216"},
    {1e10f, "1e+10"},
    {-7212154486784.0f, "-7212154486784"},
    {0.000244140625f, "0.00024414062"},
    {123456792.0f, "123456792"},
    {3.4028235e38f, "3.4028235e+38"},
    {502586.375f, "502586.38"},
    {3522.21875f, "3522.2188"},
    {std::numeric_limits<float>::infinity(), "inf"},
    {-std::numeric_limits<float>::infinity(), "-inf"},
    {std::numeric_limits<float>::quiet_NaN(), "nan"},
};

TEST(NumberText, WritesTheShortestTextThatReadsBack) {
    for (const TextCase& c : TEXTS) {
        EXPECT_EQ(eng::ShortestText(c.value), c.text);
        // Both versions face the same table, so neither can drift from the saved form without
        // failing here.
        EXPECT_EQ(ShortestTextFromPrintf(c.value), c.text);
    }
}

// Without a format or precision, to_chars writes the shortest text that reads back to the same
// float. It adds no terminating zero, so the string is cut at the returned end pointer; 32
// characters are ample for a float in this form.
std::string LibraryText(float value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// Floats of every kind: random bit patterns (every exponent, denormals, both signs) and the
// neighbours of powers of two and of ten, where the rounding ranges are lopsided.
std::vector<float> SampleFloats() {
    std::vector<float> out;
    // The standard fixes the output sequence of mt19937 for a given seed, so every platform tests
    // the same bit patterns.
    std::mt19937 random(7);
    // About one pattern in 256 has all exponent bits set and is an infinity or a NaN. Tests that
    // use these samples have to skip what they cannot compare.
    for (int i = 0; i < 40000; ++i) out.push_back(std::bit_cast<float>(static_cast<uint32_t>(random())));
    // From the smallest denormal, 2^-149, to the largest power of two a float holds, 2^127. Below
    // a normal power the floats lie twice as close as above it: next to 1 the gaps are 2^-24 and
    // 2^-23. The neighbour below 2^-149 is 0.
    for (int e = -149; e < 128; ++e) {
        const float power = std::ldexp(1.0f, e);
        out.push_back(power);
        out.push_back(std::nextafter(power, 0.0f));
        out.push_back(std::nextafter(power, std::numeric_limits<float>::infinity()));
    }
    // 1e-45 rounds to the smallest denormal and 1e38 is the last power of ten within float range.
    for (int e = -45; e < 39; ++e) {
        const float power = std::pow(10.0f, static_cast<float>(e));
        out.push_back(power);
        out.push_back(std::nextafter(power, 0.0f));
        out.push_back(std::nextafter(power, std::numeric_limits<float>::infinity()));
    }
    return out;
}

TEST(NumberText, PrintfVersionWritesWhatTheLibraryWrites) {
    for (const float value : SampleFloats()) {
        // NaNs come with many signs and payloads, and the library's text for them may vary between
        // implementations.
        if (std::isnan(value)) continue;
        // The failure message shows the bit pattern, which names the float exactly where a printed
        // decimal might not.
        ASSERT_EQ(ShortestTextFromPrintf(value), LibraryText(value)) << std::bit_cast<uint32_t>(value);
    }
}

struct ParseCase {
    const char* text;
    // Empty when the text must be refused.
    std::optional<double> value;
};

TEST(NumberText, ReadsWholeNumberTextsOnly) {
    // strtod by itself would skip the space in " 1", take the sign of "+1", read "0x10" as
    // hexadecimal and stop quietly after the 1 of "1e" or the 1.5 of "1.5s". The strtod version
    // must refuse all of these to agree. "1e400" is well formed but beyond the largest double,
    // about 1.8e308, and is refused rather than read as infinity.
    const std::vector<ParseCase> cases = {
        {"1.5", 1.5},
        {"-2", -2.0},
        {"1e3", 1000.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"0", 0.0},
        {"2.25e-2", 0.0225},
        {"", std::nullopt},
        {"-", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"+1", std::nullopt},
        {"--1", std::nullopt},
        {"0x10", std::nullopt},
        {"1e", std::nullopt},
        {"1.5s", std::nullopt},
        {"1e400", std::nullopt},
        {"one", std::nullopt},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(eng::ParseNumber(c.text), c.value) << "'" << c.text << "'";
        EXPECT_EQ(ParseNumberWithStrtod(c.text), c.value) << "'" << c.text << "'";
    }
}

TEST(NumberText, ReadsInfinityAndNanAsTheLibraryDoes) {
    for (auto parse : {&eng::ParseNumber, &ParseNumberWithStrtod}) {
        EXPECT_EQ(parse("inf"), std::numeric_limits<double>::infinity());
        EXPECT_EQ(parse("-infinity"), -std::numeric_limits<double>::infinity());
        // The value is asserted first because reading an empty optional is undefined. NaN equals
        // nothing, itself included, hence isnan below.
        ASSERT_TRUE(parse("nan").has_value());
        EXPECT_TRUE(std::isnan(*parse("nan")));
    }
}

TEST(NumberText, EveryWrittenFloatReadsBackExactly) {
    for (const float value : SampleFloats()) {
        if (!std::isfinite(value)) continue;
        const std::optional<double> read = ParseNumberWithStrtod(ShortestTextFromPrintf(value));
        // The text is read as a double and then rounded to float, and those two roundings together
        // must still land on the starting value. The comparison is by value, so 0 and -0 count as
        // equal here.
        ASSERT_TRUE(read.has_value()) << value;
        ASSERT_EQ(static_cast<float>(*read), value) << ShortestTextFromPrintf(value);
    }
}

struct DecimalCase {
    float value;
    // The double nearest to the short decimal, not the float widened: widening 0.566f would carry
    // its float rounding error along.
    double decimal;
};

// What a kept replay's ghost holds for these floats: the fewest of 6 to 8 digits that read back.
TEST(NumberText, ShortDecimalIsTheFirstOfSixToEightDigitsThatReadsBack) {
    // For 3.14159274f, six digits (3.14159) and seven (3.141593) read back as other floats, so
    // eight are taken. 1e-45f stops at six, 1.40130e-45, although the single digit of "1e-45"
    // would read back too. The literal 16777217 is no float and already rounds to 16777216.
    const std::vector<DecimalCase> cases = {
        {0.566f, 0.566},
        {1.0f, 1.0},
        {-2.5f, -2.5},
        {0.1f, 0.1},
        {3.14159274f, 3.1415927},
        {16777217.0f, 16777216.0},
        {1.00000012f, 1.0000001},
        {1e-45f, 1.4013e-45},
        {123456.789f, 123456.79},
        {0.0f, 0.0},
    };
    for (const DecimalCase& c : cases) {
        EXPECT_EQ(eng::ShortDecimal(c.value), c.decimal) << c.value;
        EXPECT_EQ(eng::number_text::ShortDecimalFromPrintf(c.value), c.decimal) << c.value;
    }
    // -0.0 == 0.0 holds, so only the sign bit shows that the sign was kept.
    EXPECT_TRUE(std::signbit(eng::ShortDecimal(-0.0f)));
    EXPECT_EQ(eng::ShortDecimal(std::numeric_limits<float>::infinity()), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(eng::ShortDecimal(std::numeric_limits<float>::quiet_NaN())));
}

TEST(NumberText, ShortDecimalIsThePrintfOneOnEveryFloat) {
    for (const float value : SampleFloats()) {
        if (std::isnan(value)) continue;
        const double ours = eng::ShortDecimal(value);
        const double printf = eng::number_text::ShortDecimalFromPrintf(value);
        // Bits rather than values, so that a lost minus on zero counts as a difference.
        ASSERT_EQ(std::bit_cast<uint64_t>(ours), std::bit_cast<uint64_t>(printf)) << std::bit_cast<uint32_t>(value);
    }
}

// Floats read from decimals of one to nine digits, and their neighbours: most of a ghost's
// numbers are short decimals (0, 1, 2.5, -0.0071), which the shortest text decides alone,
// and the rest full floats; halfway values such as 1234567.25 round to an even last digit.
std::vector<float> FloatsOfShortDecimals() {
    // At eight digits 1234567.25 lies exactly between 1234567.2 and 1234567.3 and goes to the even
    // 2, while 1234567.75 goes up to 1234567.8.
    std::vector<float> out = {1234567.25f, 1234567.75f, 8388607.5f, 0.125f, 1.5e-7f, 100.0f, 7212154486784.0f};
    std::mt19937 random(11);
    for (int i = 0; i < 20000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 9);
        // With nine digits the limit is 1000000000, which still fits in 32 bits. The number may
        // have fewer digits than drawn, or be 0.
        const auto whole = static_cast<long long>(random() % static_cast<uint32_t>(std::pow(10.0, digits)));
        // Exponents run from -40 to 19. The largest value is below 1e28, so strtof cannot
        // overflow, while the smallest ones reach into the denormals.
        const int exponent = static_cast<int>(random() % 60) - 40;
        const float value = std::strtof((std::to_string(whole) + "e" + std::to_string(exponent)).c_str(), nullptr);
        for (const float near : {value, std::nextafter(value, 0.0f), std::nextafter(value, INFINITY)})
            out.push_back(random() % 2 ? -near : near);
    }
    return out;
}

TEST(NumberText, ShortDecimalIsThePrintfOneOnShortDecimals) {
    for (const float value : FloatsOfShortDecimals()) {
        const double ours = eng::ShortDecimal(value);
        const double printf = eng::number_text::ShortDecimalFromPrintf(value);
        ASSERT_EQ(std::bit_cast<uint64_t>(ours), std::bit_cast<uint64_t>(printf)) << std::bit_cast<uint32_t>(value);
    }
}

}  // namespace
