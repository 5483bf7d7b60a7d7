/*
 * Turns one clip time into writes on an object tree by handing that time to each track in order.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace eng {

float AnimationClip::Length() const {
    float length = 0.0f;
    // Reads only the last key of each track, so it relies on keys being in time order, which
    // Animator::AddClip ensures.
    for (const auto& track : tracks)
        if (!track.keys.empty()) length = std::max(length, track.keys.back().time);
    return length;
}

void AnimationClip::Apply(GameObject& root, float time) const {
    for (const auto& track : tracks) {
        // Targets are looked up by name at every call; one that isn't found is skipped and the
        // other tracks still play.
        GameObject* object = track.target.empty() ? &root : root.FindChild(track.target);
        if (object) track.Apply(*object, time);
    }
}

}  // namespace eng
