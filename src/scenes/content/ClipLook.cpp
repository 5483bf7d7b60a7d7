/*
 * Turns animation clips into typed records: a clip holds tracks, and a track holds one property
 * with its timed keys. ClipLook::ReadFields hands each track to ClipTrackLook::ReadFields, which
 * checks a row before appending it, so the keys end up in time order.
 */
#include "scenes/content/ClipLook.h"

#include "platform/store/RecordReader.h"
#include "scenes/content/ContentFields.h"

namespace scenes::content {
namespace {

constexpr float MAX_CLIP_SECONDS = 60.0f;
constexpr float MAX_KEY_VALUE = 3600.0f;  // metres, degrees or times the size

// No value follows the last line, so this relies on Fail not returning.
ClipProperty PropertyOf(const eng::RecordReader& reader, const std::string& name) {
    if (name == "position") return ClipProperty::Position;
    if (name == "rotation") return ClipProperty::Rotation;
    if (name == "scale") return ClipProperty::Scale;
    reader.Fail("property", "\"" + name + "\" is none of position, rotation, scale");
}

}  // namespace

void ClipTrackLook::ReadFields(eng::RecordReader& reader) {
    std::string name;
    reader.Field("property", name, eng::Presence::Required);
    property = PropertyOf(reader, name);
    std::vector<std::vector<float>> rows;
    reader.Field("keys", rows, eng::Presence::Required);
    if (rows.empty()) reader.Fail("keys", "holds no key");
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string at = "keys[" + std::to_string(i) + "]";
        if (rows[i].size() != 4) reader.Fail(at, "has " + std::to_string(rows[i].size()) + " numbers, needs 4");
        const ClipKey key{rows[i][0], eng::Vec3(rows[i][1], rows[i][2], rows[i][3])};
        // A key may share the time of the one before but not precede it: 0, 0.5, 0.5 passes, while
        // 0, 0.5, 0.4 fails at keys[2].
        const float earliest = keys.empty() ? 0.0f : keys.back().time;
        RequireWithin(reader, at, key.time, earliest, MAX_CLIP_SECONDS);
        // The limit is on the vector's length: (3000, 3000, 0) is about 4243 long and fails,
        // though each part is under 3600.
        RequireWithin(reader, at, glm::length(key.value), 0.0f, MAX_KEY_VALUE);
        keys.push_back(key);
    }
}

void ClipLook::ReadFields(eng::RecordReader& reader) {
    reader.Field("name", name, eng::Presence::Required);
    reader.Field("loop", loop);
    reader.Field("next", next);
    reader.Array("tracks", tracks, &ClipTrackLook::ReadFields, eng::Presence::Required);
}

}  // namespace scenes::content
