#pragma once
#include <functional>

#include "platform/anim/TweenBase.h"
#include "platform/math/Math.h"

namespace eng {

inline float Blend(float a, float b, float f) { return a + (b - a) * f; }
inline Vec3 Blend(const Vec3& a, const Vec3& b, float f) { return a + (b - a) * f; }
// The shortest way round: q and -q are the same rotation, so take the one nearer to a.
inline Quat Blend(const Quat& a, const Quat& b, float f) { return Slerp(a, glm::dot(a, b) < 0.0f ? -b : b, f); }

// Tweens a value through a getter (read when the tween starts) and a setter, from where it is
// to a target: positions, local rotations, fields of view, UI values. The functions may touch
// the target only; they are never called once it has been destroyed.
template <class T>
class ValueTween : public TweenBase {
public:
    ValueTween(Lifetime* target, std::function<T()> getter, std::function<void(const T&)> setter, const T& to,
               float seconds)
        : TweenBase(target, seconds, DEFAULT_EASE), getter_(std::move(getter)), setter_(std::move(setter)), to_(to) {}

protected:
    void Begin() override { from_ = getter_(); }
    void Write(float fraction) override { setter_(Blend(from_, to_, fraction)); }
    void WriteEnd() override { setter_(to_); }

private:
    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    T from_{};
    T to_;
};

}  // namespace eng
