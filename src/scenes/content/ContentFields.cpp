/*
 * Reads vectors, colours, lengths and counts from a record and checks their ranges, so that the
 * content readers share one set of rules and messages. The vector and colour readers go through
 * Copy, which demands the exact count of numbers, and a broken rule goes to the reader's Fail with
 * the key. An optional key that is absent leaves the caller's value as it was.
 */
#include "scenes/content/ContentFields.h"

#include <sstream>
#include <vector>

namespace scenes::content {
namespace {

// Six significant digits are plenty to find the number in the file.
std::string Text(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// N comes from the caller's array, and the count is checked first because the loop indexes
// `values` up to N.
template <size_t N>
void Copy(const eng::RecordReader& reader, const std::string& key, const std::vector<float>& values, float (&out)[N]) {
    if (values.size() != N)
        reader.Fail(key, "has " + std::to_string(values.size()) + " numbers, needs " + std::to_string(N));
    for (size_t i = 0; i < N; ++i) out[i] = values[i];
}

// False means the key was optional and absent; `out` is then still unset, so callers must test the
// result before using the numbers.
template <size_t N>
bool ReadNumbers(eng::RecordReader& reader, const std::string& key, float (&out)[N], eng::Presence presence) {
    if (!reader.Has(key) && presence == eng::Presence::Optional) return false;
    std::vector<float> values;
    reader.Field(key, values, presence);
    Copy(reader, key, values, out);
    return true;
}

}  // namespace

void Vec2Field(eng::RecordReader& reader, const std::string& key, eng::Vec2& value, eng::Presence presence) {
    float v[2];
    if (ReadNumbers(reader, key, v, presence)) value = eng::Vec2(v[0], v[1]);
}

void Vec3Field(eng::RecordReader& reader, const std::string& key, eng::Vec3& value, eng::Presence presence) {
    float v[3];
    if (ReadNumbers(reader, key, v, presence)) value = eng::Vec3(v[0], v[1], v[2]);
}

void Vec3ListField(eng::RecordReader& reader, const std::string& key, std::vector<eng::Vec3>& values,
                   eng::Presence presence) {
    if (!reader.Has(key) && presence == eng::Presence::Optional) return;
    std::vector<std::vector<float>> rows;
    reader.Field(key, rows, presence);
    std::vector<eng::Vec3> points;
    for (size_t i = 0; i < rows.size(); ++i) {
        float v[3];
        // The index goes into the key, so a short third row of "places" is reported as places[2].
        Copy(reader, key + "[" + std::to_string(i) + "]", rows[i], v);
        points.emplace_back(v[0], v[1], v[2]);
    }
    // The list is replaced, not added to, and only after each row has passed.
    values = std::move(points);
}

void ColourField(eng::RecordReader& reader, const std::string& key, eng::Vec4& value, eng::Presence presence) {
    float v[4];
    if (!ReadNumbers(reader, key, v, presence)) return;
    for (float channel : v)
        if (!(channel >= 0.0f && channel <= 1.0f)) reader.Fail(key, "channel " + Text(channel) + " is outside 0 to 1");
    value = eng::Vec4(v[0], v[1], v[2], v[3]);
}

void LengthField(eng::RecordReader& reader, const std::string& key, float& value) {
    reader.Field(key, value, eng::Presence::Required);
    RequireWithin(reader, key, value, LEAST_LENGTH, MAX_METRES);
}

void OffsetField(eng::RecordReader& reader, const std::string& key, float& value) {
    reader.Field(key, value, eng::Presence::Required);
    RequireWithin(reader, key, value, -MAX_METRES, MAX_METRES);
}

// Compares whole numbers directly, both ends included; going through RequireWithin would round
// large counts to float.
void CountField(eng::RecordReader& reader, const std::string& key, int& value, int least, int most) {
    reader.Field(key, value, eng::Presence::Required);
    if (value < least || value > most)
        reader.Fail(key,
                    std::to_string(value) + " is outside " + std::to_string(least) + " to " + std::to_string(most));
}

// Both ends are allowed. The test is written as a negation so that NaN, which fails every
// comparison, is refused too.
void RequireWithin(const eng::RecordReader& reader, const std::string& key, float value, float least, float most) {
    if (!(value >= least && value <= most))
        reader.Fail(key, Text(value) + " is outside " + Text(least) + " to " + Text(most));
}

// Zero is refused and `most` itself allowed: (2, 0, 1) fails on its second part.
void RequireSize(const eng::RecordReader& reader, const std::string& key, const eng::Vec3& size, float most) {
    for (int i = 0; i < 3; ++i)
        if (!(size[i] > 0.0f && size[i] <= most))
            reader.Fail(key, "part " + Text(size[i]) + " is outside 0 (not included) to " + Text(most));
}

// Counts the steps between the ends: 0 to 100 by 0.5 gives 200. A step of zero or less is refused
// whatever the count comes to, and the negated tests catch NaN. With a positive step, a `to`
// before `from` gives a negative count and passes.
void RequireRow(const eng::RecordReader& reader, const std::string& key, float from, float to, float step, int most) {
    const double count = (static_cast<double>(to) - from) / step;
    if (!(step > 0.0f) || !(count <= most))
        reader.Fail(key, "a step of " + Text(step) + " m makes more than " + std::to_string(most) + " of them");
}

}  // namespace scenes::content
