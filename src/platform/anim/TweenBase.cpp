#include "platform/anim/TweenBase.h"

#include <algorithm>

namespace eng {
namespace {
// Seconds: frame times are floats, so their sum may fall a rounding short of the duration.
constexpr double END_TOLERANCE = 1e-6;
}  // namespace

TweenBase::TweenBase(Lifetime* target, float seconds, Ease ease)
    : target_(target), seconds_(std::max(0.0f, seconds)), ease_(ease) {}

void TweenBase::Advance(float deltaTime) {
    if (IsFinished()) return;
    if (!begun_) {
        begun_ = true;
        Begin();
    }
    elapsed_ += std::max(0.0f, deltaTime);
    if (elapsed_ + END_TOLERANCE < seconds_) {
        Write(ApplyEase(ease_, static_cast<float>(elapsed_ / seconds_)));
        return;
    }
    reachedEnd_ = true;
    WriteEnd();
    // Moved out first: the callback may start tweens or kill this one.
    if (auto fn = std::move(onComplete_)) fn();
}

}  // namespace eng
