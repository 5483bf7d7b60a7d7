/*
 * Adds a ShakeWave's offsets to the pose captured when the tween begins. Each write starts from
 * that captured pose, not from the previous write, so offsets don't pile up.
 */
#include "platform/anim/ShakeTween.h"

namespace eng {

ShakeTween::ShakeTween(GameObject* object, ShakeTarget target, float seconds, const Vec3& strength, int vibrato,
                       float randomness, bool fadeOut)
    : TweenBase(object, seconds, Ease::Linear),
      object_(object),
      target_(target),
      wave_(seconds, strength, vibrato, randomness, fadeOut) {}

void ShakeTween::Begin() {
    startPosition_ = object_->localPosition;
    startRotation_ = object_->localRotation;
}

void ShakeTween::Write(float fraction) {
    // The wave is asked even when the amplitude is 0, because OffsetAt draws random numbers as it
    // advances.
    const Vec3 offset = wave_.OffsetAt(fraction) * amplitude_;
    if (target_ == ShakeTarget::LocalPosition)
        object_->localPosition = startPosition_ + offset;
    else
        object_->localRotation = startRotation_ * Euler(offset);
}

void ShakeTween::WriteEnd() {
    if (target_ == ShakeTarget::LocalPosition)
        object_->localPosition = startPosition_;
    else
        object_->localRotation = startRotation_;
}

}  // namespace eng
