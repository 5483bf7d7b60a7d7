/*
 * Blends the local position from the one read in Begin; the last write assigns the target itself,
 * so no rounding error remains.
 */
#include "platform/anim/MoveTween.h"

namespace eng {

MoveTween::MoveTween(GameObject* object, const Vec3& to, float seconds)
    : TweenBase(object, seconds, DEFAULT_EASE), object_(object), to_(to) {}

void MoveTween::Begin() { from_ = object_->localPosition; }

void MoveTween::Write(float fraction) { object_->localPosition = from_ + (to_ - from_) * fraction; }

void MoveTween::WriteEnd() { object_->localPosition = to_; }

}  // namespace eng
