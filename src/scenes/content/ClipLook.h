#pragma once
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace eng {
class RecordReader;
}

namespace scenes::content {

enum class ClipProperty { Position, Rotation, Scale };

// One key of a track: at `time` seconds from the clip's start, the value (metres, degrees or
// a scale factor). Written [time, x, y, z].
struct ClipKey {
    float time = 0.0f;
    eng::Vec3 value{0.0f};
};

// Keys on one property ("position", "rotation" or "scale") of the animated object, in time order.
struct ClipTrackLook {
    ClipProperty property = ClipProperty::Position;
    std::vector<ClipKey> keys;

    void ReadFields(eng::RecordReader& reader);
};

// A named animation clip: whether it loops, and the clip that follows it when it ends.
struct ClipLook {
    std::string name;
    bool loop = false;
    std::string next;
    std::vector<ClipTrackLook> tracks;

    void ReadFields(eng::RecordReader& reader);
};

}  // namespace scenes::content
