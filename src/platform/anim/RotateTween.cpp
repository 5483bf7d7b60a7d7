#include "platform/anim/RotateTween.h"

namespace eng {

RotateTween::RotateTween(GameObject* object, const Quat& to, float seconds)
    : TweenBase(object, seconds, DEFAULT_EASE), object_(object), to_(glm::normalize(to)) {}

void RotateTween::Begin() {
    from_ = glm::normalize(object_->localRotation);
    // The same rotation with the other sign is the short way round from here.
    if (glm::dot(from_, to_) < 0.0f) to_ = -to_;
}

void RotateTween::Write(float fraction) { object_->localRotation = Slerp(from_, to_, fraction); }

void RotateTween::WriteEnd() { object_->localRotation = to_; }

}  // namespace eng
