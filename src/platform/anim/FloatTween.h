#pragma once
#include <functional>

#include "platform/anim/TweenBase.h"

namespace eng {

// Tweens a float reached through a getter and a setter (a field of view, a UI value). The
// owner is what the functions touch: the tween is dropped when it is destroyed.
class FloatTween : public TweenBase {
public:
    FloatTween(Lifetime* owner, std::function<float()> getter, std::function<void(float)> setter, float to,
               float seconds);

protected:
    void Begin() override;
    void Write(float fraction) override;
    void WriteEnd() override;

private:
    std::function<float()> getter_;
    std::function<void(float)> setter_;
    float from_ = 0.0f;
    float to_;
};

}  // namespace eng
