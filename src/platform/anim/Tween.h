#pragma once
#include <functional>

#include "platform/anim/TweenHandle.h"
#include "platform/core/GameObject.h"

namespace eng {

// Starting tweens on the current engine's TweenSystem. Tweens are fire-and-forget: starting
// one never stops another on the same value, and the later one writes last while both run.
// A tween reads its start value when it first advances and writes its exact end value once
// its duration has passed, whatever the length of the last frame. Moves, turns and value
// tweens ease out-quad unless told otherwise; shakes run on linear time. Tweens run on
// inactive objects too.
class Tween {
public:
    static TweenHandle LocalMove(GameObject* object, const Vec3& to, float seconds);
    // The shortest way round to the Euler angles (degrees) or the rotation.
    static TweenHandle LocalRotate(GameObject* object, const Vec3& eulerDegrees, float seconds);
    static TweenHandle LocalRotate(GameObject* object, const Quat& to, float seconds);
    // Strength per axis in units; vibrato in swings per second; randomness in degrees (how far
    // each swing may turn from straight back). Ends back at the start position. `amplitude`
    // scales what the shake writes, never what it draws: a shake at 0 keeps the object still
    // and takes the same random numbers as one at 1.
    static TweenHandle ShakePosition(GameObject* object, float seconds, const Vec3& strength, int vibrato,
                                     float randomness, bool fadeOut, float amplitude = 1.0f);
    // As ShakePosition, with the strength in degrees about the object's own axes.
    static TweenHandle ShakeRotation(GameObject* object, float seconds, const Vec3& strength, int vibrato,
                                     float randomness, bool fadeOut);
    // A float through a getter (read at the start) and a setter; dropped when owner (the
    // object or component the functions touch) is destroyed.
    static TweenHandle To(Lifetime* owner, std::function<float()> getter, std::function<void(float)> setter, float to,
                          float seconds);
    // Stops every tween on this object (or owner), without completion callbacks.
    static void Kill(const Lifetime* target);
};

}  // namespace eng
