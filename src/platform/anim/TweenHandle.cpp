/*
 * Forwards settings and queries to a tween it doesn't own, by way of Live, which each call goes
 * through.
 */
#include "platform/anim/TweenHandle.h"

#include "platform/anim/TweenBase.h"

namespace eng {

std::shared_ptr<TweenBase> TweenHandle::Live() const {
    auto tween = tween_.lock();
    // A finished tween stays in the system's list until the next sweep, so a successful lock alone
    // doesn't mean it still runs.
    return tween && !tween->IsFinished() ? tween : nullptr;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto tween = Live()) tween->SetEase(ease);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    // Replaces a callback set earlier; only one is kept.
    if (auto tween = Live()) tween->SetOnComplete(std::move(fn));
    return *this;
}

bool TweenHandle::IsActive() const { return Live() != nullptr; }

void TweenHandle::Kill() {
    if (auto tween = Live()) tween->Kill();
}

}  // namespace eng
