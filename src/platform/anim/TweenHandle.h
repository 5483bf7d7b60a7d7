#pragma once
#include <functional>
#include <memory>

#include "platform/anim/Ease.h"

namespace eng {

class TweenBase;

// What starting a tween returns: settings for it, and a way to ask after it or stop it.
// It does not keep the tween alive; once the tween has ended every call does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenBase> tween) : tween_(std::move(tween)) {}

    TweenHandle& SetEase(Ease ease);
    // Runs once, when the tween reaches its end; not when it is killed or its target dies.
    TweenHandle& OnComplete(std::function<void()> fn);
    bool IsActive() const;
    // Stops the tween where it is, without its completion callback.
    void Kill();

private:
    std::shared_ptr<TweenBase> Live() const;
    std::weak_ptr<TweenBase> tween_;
};

}  // namespace eng
