#pragma once
#include "platform/anim/TweenBase.h"
#include "platform/core/GameObject.h"

namespace eng {

// Tweens an object's local position from where it is when the tween starts to a target.
class MoveTween : public TweenBase {
public:
    MoveTween(GameObject* object, const Vec3& to, float seconds);

protected:
    void Begin() override;
    void Write(float fraction) override;
    void WriteEnd() override;

private:
    GameObject* object_;  // valid while the base's target reference is
    Vec3 from_{0.0f};
    Vec3 to_;
};

}  // namespace eng
