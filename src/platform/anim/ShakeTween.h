#pragma once
#include "platform/anim/ShakeWave.h"
#include "platform/anim/TweenBase.h"
#include "platform/core/GameObject.h"

namespace eng {

enum class ShakeTarget { LocalPosition, LocalRotation };

// Shakes an object's local position (offsets in units) or local rotation (offsets as Euler
// angles in degrees, about the object's own axes) around the value it has when the shake
// starts, and puts that value back exactly at the end. Runs on linear time unless an ease
// is set.
class ShakeTween : public TweenBase {
public:
    ShakeTween(GameObject* object, ShakeTarget target, float seconds, const Vec3& strength, int vibrato,
               float randomness, bool fadeOut);

    // Scales the offsets written, not the wave drawn (see Tween::ShakePosition).
    void SetAmplitude(float amplitude) { amplitude_ = amplitude; }

protected:
    void Begin() override;
    void Write(float fraction) override;
    void WriteEnd() override;

private:
    GameObject* object_;  // valid while the base's target reference is
    ShakeTarget target_;
    ShakeWave wave_;
    float amplitude_ = 1.0f;
    Vec3 startPosition_{0.0f};
    Quat startRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace eng
