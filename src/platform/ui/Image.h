#pragma once
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace eng {

// How much of the picture a fill amount below 1 shows: Horizontal from the left edge, Radial
// clockwise from twelve o'clock around the centre.
enum class FillMethod { Horizontal, Radial };

// A picture tinted by the colour, drawn over its element's rectangle.
class Image : public Graphic {
public:
    Sprite sprite;
    FillMethod fillMethod = FillMethod::Horizontal;

    float FillAmount() const { return fillAmount_; }
    // Kept in [0, 1]; a value that is not a number counts as 0.
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace eng
