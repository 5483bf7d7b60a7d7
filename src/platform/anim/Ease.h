#pragma once

namespace eng {

// Ease curves of tweens: each maps the elapsed fraction of a tween to the fraction of the way
// to its end value. All start at 0, end at 1 and stay within [0, 1], so no tween overshoots.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InOutSine };

// The ease of a move, a turn or a value tween unless one is set.
constexpr Ease DEFAULT_EASE = Ease::OutQuad;

// t is clamped to [0, 1].
float ApplyEase(Ease ease, float t);

}  // namespace eng
