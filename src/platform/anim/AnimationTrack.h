#pragma once
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace eng {

class GameObject;

// What a track drives on its object. Rotation keys are Euler angles in degrees, blended angle
// by angle, so a clip can spin more than half a turn between two keys. Colour goes through
// the object's ColorAnimatable component; a UI element's scale is its object's local scale.
enum class AnimatedProperty { LocalPosition, LocalRotation, LocalScale, Color };

struct Keyframe {
    Keyframe(float seconds, const Vec3& v) : time(seconds), value(v, 0.0f) {}
    Keyframe(float seconds, const Vec4& v) : time(seconds), value(v) {}
    float time;
    Vec4 value;  // xyz for positions, angles and scales; rgba for colours
};

// Keys on one property of the player's own object ("" as target) or of a descendant found
// by name. Values between keys blend linearly; before the first key and after the last one
// the nearest key holds.
struct AnimationTrack {
    std::string target;
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::vector<Keyframe> keys;  // in time order

    Vec4 Sample(float time) const;
    void Apply(GameObject& object, float time) const;
};

}  // namespace eng
