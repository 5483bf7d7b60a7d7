#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace eng {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// A line of text in the HUD font, placed in its element's rectangle.
class Text : public Graphic {
public:
    // Labels do not catch the pointer unless asked to, so a caption never hides a button or
    // the game area from a press.
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 40.0f;  // canvas units
    bool bold = false;
    // A line wider than the element is drawn smaller, so it stays inside (a number that grows
    // in its pill), instead of running over its ends.
    bool fitWidth = false;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
};

}  // namespace eng
