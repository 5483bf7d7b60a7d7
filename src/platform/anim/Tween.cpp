/*
 * Builds tweens and hands them to the current engine's TweenSystem, which owns them; the caller
 * gets only a weak handle. Nothing is read or written on the object here: that waits for the first
 * advance. Settings chained onto the returned handle therefore apply before the first write.
 */
#include "platform/anim/Tween.h"

#include "platform/anim/ShakeTween.h"
#include "platform/anim/TweenSystem.h"
#include "platform/anim/ValueTween.h"

namespace eng {

TweenHandle Tween::LocalMove(GameObject* object, const Vec3& to, float seconds) {
    // The lambdas hold a bare pointer. That works because the object is also the tween's target,
    // and TweenBase stops calling them once the target is gone.
    return TweenSystem::Current().Add(std::make_shared<ValueTween<Vec3>>(
        object, [object] { return object->localPosition; }, [object](const Vec3& v) { object->localPosition = v; }, to,
        seconds));
}

TweenHandle Tween::LocalRotate(GameObject* object, const Vec3& eulerDegrees, float seconds) {
    // As a rotation, the angles lose their number of turns: 270 degrees about one axis, starting
    // from none, goes 90 degrees the other way.
    return LocalRotate(object, Euler(eulerDegrees), seconds);
}

TweenHandle Tween::LocalRotate(GameObject* object, const Quat& to, float seconds) {
    return TweenSystem::Current().Add(std::make_shared<ValueTween<Quat>>(
        object, [object] { return object->localRotation; }, [object](const Quat& q) { object->localRotation = q; },
        glm::normalize(to), seconds));
}

TweenHandle Tween::ShakePosition(GameObject* object, float seconds, const Vec3& strength, int vibrato, float randomness,
                                 bool fadeOut, float amplitude) {
    // Building the shake draws its first random point at once, before the tween ever advances.
    auto shake = std::make_shared<ShakeTween>(object, ShakeTarget::LocalPosition, seconds, strength, vibrato,
                                              randomness, fadeOut);
    // Set while the concrete type is still at hand, as the handle offers no amplitude.
    shake->SetAmplitude(amplitude);
    return TweenSystem::Current().Add(std::move(shake));
}

TweenHandle Tween::ShakeRotation(GameObject* object, float seconds, const Vec3& strength, int vibrato, float randomness,
                                 bool fadeOut) {
    return TweenSystem::Current().Add(std::make_shared<ShakeTween>(object, ShakeTarget::LocalRotation, seconds,
                                                                   strength, vibrato, randomness, fadeOut));
}

TweenHandle Tween::To(Lifetime* owner, std::function<float()> getter, std::function<void(float)> setter, float to,
                      float seconds) {
    return TweenSystem::Current().Add(
        std::make_shared<ValueTween<float>>(owner, std::move(getter), std::move(setter), to, seconds));
}

// Compares the pointer only, so a tween started with a component as its owner isn't stopped by
// passing that component's object.
void Tween::Kill(const Lifetime* target) { TweenSystem::Current().Kill(target); }

}  // namespace eng
