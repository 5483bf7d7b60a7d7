/*
 * Owns the running tweens and advances them once per call, in list order. Kill only marks tweens,
 * and the sweep at the end of AdvanceTweens is the one place that removes them.
 */
#include "platform/anim/TweenSystem.h"

namespace eng {

TweenSystem& TweenSystem::Current() { return Engine::Current().Service<TweenSystem>(); }

void TweenSystem::AdvanceTweens(float deltaTime) {
    // By index and by copy: callbacks may start tweens, which grows the list.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenBase> tween = tweens_[i];
        tween->Advance(deltaTime);
    }
    // Removing only after the loop keeps its indexes valid when callbacks kill tweens.
    std::erase_if(tweens_, [](const std::shared_ptr<TweenBase>& t) { return t->IsFinished(); });
}

TweenHandle TweenSystem::Add(std::shared_ptr<TweenBase> tween) {
    tweens_.push_back(tween);
    return TweenHandle(tween);
}

void TweenSystem::Kill(const Lifetime* target) {
    // Marking is enough even from a callback during the pass: a tween later in the list sees the
    // mark and skips its write.
    for (auto& tween : tweens_)
        if (tween->HasTarget(target)) tween->Kill();
}

size_t TweenSystem::ActiveCount() const {
    size_t count = 0;
    // Skips tweens that are finished but not yet swept out.
    for (const auto& tween : tweens_)
        if (!tween->IsFinished()) ++count;
    return count;
}

}  // namespace eng
