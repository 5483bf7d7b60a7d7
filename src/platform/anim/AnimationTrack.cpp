/*
 * Evaluates one track at a given time and writes the result to the property it drives. Apply goes
 * through Sample, which holds the end keys outside their range and blends linearly inside it.
 */
#include "platform/anim/AnimationTrack.h"

#include <algorithm>

#include "platform/anim/ColorAnimatable.h"
#include "platform/core/GameObject.h"

namespace eng {

Vec4 AnimationTrack::Sample(float time) const {
    if (keys.empty()) return Vec4(0.0f);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The two returns above leave a time strictly between the first and last key, so there is a
    // key on both sides. With keys at 1 and 3, time 1.5 gives f = 0.25. Where two inner keys share
    // a time, the later one wins at that time, which makes a jump.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    const float f = span > 0.0f ? (time - a.time) / span : 1.0f;
    return a.value + (b.value - a.value) * f;
}

void AnimationTrack::Apply(GameObject& object, float time) const {
    // Without this, a track with no keys would write Sample's zero vector over the object's own
    // value.
    if (keys.empty()) return;
    const Vec4 v = Sample(time);
    switch (property) {
        case AnimatedProperty::LocalPosition: object.localPosition = Vec3(v); break;
        case AnimatedProperty::LocalRotation: object.localRotation = Euler(Vec3(v)); break;
        case AnimatedProperty::LocalScale: object.localScale = Vec3(v); break;
        case AnimatedProperty::Color:
            if (auto* colored = object.GetComponent<ColorAnimatable>()) colored->SetAnimatedColor(v);
            break;
    }
}

}  // namespace eng
