/*
 * Blends linearly from the value the getter returned at the start, by a fraction that is already
 * eased, and ends by setting the target itself, free of rounding.
 */
#include "platform/anim/FloatTween.h"

namespace eng {

FloatTween::FloatTween(Lifetime* owner, std::function<float()> getter, std::function<void(float)> setter, float to,
                       float seconds)
    : TweenBase(owner, seconds, DEFAULT_EASE), getter_(std::move(getter)), setter_(std::move(setter)), to_(to) {}

void FloatTween::Begin() { from_ = getter_(); }

void FloatTween::Write(float fraction) { setter_(from_ + (to_ - from_) * fraction); }

void FloatTween::WriteEnd() { setter_(to_); }

}  // namespace eng
