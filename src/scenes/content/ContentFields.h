#pragma once
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/store/RecordReader.h"

// Readers for the values the scene files are made of, each failing with the key's path: points
// and sizes as arrays of numbers in metres, colours as [r, g, b, a] in 0..1, and the checks that
// keep a bad file from building a scene that cannot be raced or never ends.
namespace scenes::content {

// [x, y] / [x, y, z] / [r, g, b, a]: exactly that many numbers.
void Vec2Field(eng::RecordReader& reader, const std::string& key, eng::Vec2& value,
               eng::Presence presence = eng::Presence::Optional);
void Vec3Field(eng::RecordReader& reader, const std::string& key, eng::Vec3& value,
               eng::Presence presence = eng::Presence::Optional);
void Vec3ListField(eng::RecordReader& reader, const std::string& key, std::vector<eng::Vec3>& values,
                   eng::Presence presence = eng::Presence::Optional);
// Every channel in 0..1.
void ColourField(eng::RecordReader& reader, const std::string& key, eng::Vec4& value,
                 eng::Presence presence = eng::Presence::Optional);

// Required numbers in metres: a length is more than 0.1 mm (a size, a spacing); an offset may
// be 0 or negative. Both are at most MAX_METRES either way.
void LengthField(eng::RecordReader& reader, const std::string& key, float& value);
void OffsetField(eng::RecordReader& reader, const std::string& key, float& value);
// A required whole count in [least, most].
void CountField(eng::RecordReader& reader, const std::string& key, int& value, int least, int most);

// A number that must lie in [least, most].
void RequireWithin(const eng::RecordReader& reader, const std::string& key, float value, float least, float most);
// A size each of whose parts lies in (0, most].
void RequireSize(const eng::RecordReader& reader, const std::string& key, const eng::Vec3& size, float most);
// A row from `from` to `to` in steps of `step` m must hold at most `most` items.
void RequireRow(const eng::RecordReader& reader, const std::string& key, float from, float to, float step, int most);

// The longest any length or place of a scene may be, in metres: far past the whole race, and
// small enough that sums of places stay exact to the centimetre.
inline constexpr float MAX_METRES = 20000.0f;
// The most objects one row of repeated props may make.
inline constexpr int MAX_ROW = 2000;
inline constexpr float LEAST_LENGTH = 0.0001f;

}  // namespace scenes::content
