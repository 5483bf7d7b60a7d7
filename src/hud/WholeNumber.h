#pragma once
#include <string>

// Numbers on the HUD are whole numbers in plain decimal, truncated toward zero.
namespace hud {

// 99.9 → 99, -0.5 → 0. Values beyond the 32-bit range stop at its ends; not-a-number is 0.
int WholeNumber(float value);
// The same number as text: 99.9 → "99".
std::string WholeNumberText(float value);
// The whole number a HUD text holds, or 0 when it holds none.
int ParseWholeNumber(const std::string& text);

}  // namespace hud
