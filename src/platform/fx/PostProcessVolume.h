#pragma once
#include "platform/core/Component.h"
#include "platform/fx/PostProcessProfile.h"

namespace eng {

// Puts a post-processing profile on the camera of its object. The profile is held, not
// owned: give several volumes one profile and they all follow it.
class PostProcessVolume : public Component {
public:
    PostProcessVolume() = default;
    explicit PostProcessVolume(PostProcessProfileHandle effects) : profile(std::move(effects)) {}

    PostProcessProfileHandle profile;
};

}  // namespace eng
