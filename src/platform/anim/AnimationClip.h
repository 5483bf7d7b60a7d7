#pragma once
#include <string>
#include <vector>

#include "platform/anim/AnimationTrack.h"

namespace eng {

class GameObject;

// A named animation: tracks of keys that an Animator plays together.
struct AnimationClip {
    std::string name;
    bool loop = false;
    // A one-shot clip that names a next clip goes on to it when it ends; otherwise it holds
    // its last pose.
    std::string next;
    std::vector<AnimationTrack> tracks;

    // The time of the latest key of any track.
    float Length() const;
    // Writes the pose at this time onto the player's object and its named descendants.
    void Apply(GameObject& root, float time) const;
};

}  // namespace eng
