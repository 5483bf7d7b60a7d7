#pragma once
#include <functional>

#include "platform/anim/Ease.h"
#include "platform/core/Ref.h"

namespace eng {

// One running tween: its clock, ease and completion callback. Subclasses say what value it
// drives. The target is weak: once it is destroyed the tween is dropped without completing.
class TweenBase {
public:
    TweenBase(Lifetime* target, float seconds, Ease ease);
    TweenBase(const TweenBase&) = delete;
    TweenBase& operator=(const TweenBase&) = delete;
    virtual ~TweenBase() = default;

    // Moves the clock on and writes the value; at the end writes the exact end value and runs
    // the completion callback. The start value is read on the first call, so a tween starts
    // from what the tweens before it wrote in the same stage.
    void Advance(float deltaTime);

    bool IsFinished() const { return killed_ || reachedEnd_ || !target_; }
    bool HasTarget(const Lifetime* target) const { return target_.get() == target; }
    void Kill() { killed_ = true; }
    void SetEase(Ease ease) { ease_ = ease; }
    void SetOnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }

protected:
    virtual void Begin() = 0;
    // fraction: the eased fraction of the way, in [0, 1].
    virtual void Write(float fraction) = 0;
    virtual void WriteEnd() = 0;

private:
    Ref<Lifetime> target_;
    float seconds_;
    double elapsed_ = 0.0;  // a double, so a sum of frame times reaches the duration on time
    Ease ease_;
    bool begun_ = false;
    bool reachedEnd_ = false;
    bool killed_ = false;
    std::function<void()> onComplete_;
};

}  // namespace eng
