#pragma once
#include "platform/anim/TweenBase.h"
#include "platform/core/GameObject.h"

namespace eng {

// Tweens an object's local rotation to a target by the shortest way round.
class RotateTween : public TweenBase {
public:
    RotateTween(GameObject* object, const Quat& to, float seconds);

protected:
    void Begin() override;
    void Write(float fraction) override;
    void WriteEnd() override;

private:
    GameObject* object_;  // valid while the base's target reference is
    Quat from_{1.0f, 0.0f, 0.0f, 0.0f};
    Quat to_;
};

}  // namespace eng
