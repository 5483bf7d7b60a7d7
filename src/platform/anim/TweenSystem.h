#pragma once
#include <memory>
#include <vector>

#include "platform/anim/TweenBase.h"
#include "platform/anim/TweenHandle.h"
#include "platform/core/Engine.h"

namespace eng {

// The tween slot of the frame: advances every running tween by the frame time, in the order
// they were started, so where two drive the same value the later one writes last. Tweens
// started during the stage (from completion callbacks) first advance in the next frame.
class TweenSystem : public EngineService {
public:
    // The system of the current engine; it must have been added to it.
    static TweenSystem& Current();

    void AdvanceTweens(float deltaTime) override;

    TweenHandle Add(std::shared_ptr<TweenBase> tween);
    // Stops every tween on this target, without completion callbacks.
    void Kill(const Lifetime* target);
    size_t ActiveCount() const;

private:
    std::vector<std::shared_ptr<TweenBase>> tweens_;
};

}  // namespace eng
