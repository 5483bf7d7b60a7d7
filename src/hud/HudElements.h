#pragma once
#include <string>

#include "platform/math/Math.h"
#include "platform/ui/RectTransform.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

// Small builders for the HUD parts of the scenes: elements, pictures and labels placed by
// their layout in canvas units.
namespace hud {

// Fills the parent's rectangle.
eng::RectLayout Stretch();
eng::RectLayout Fixed(eng::Vec2 anchor, eng::Vec2 pivot, eng::Vec2 position, eng::Vec2 size);
// Centred on a point of the parent's rectangle (by default its middle).
eng::RectLayout Centred(eng::Vec2 position, eng::Vec2 size, eng::Vec2 anchor = eng::Vec2(0.5f));

eng::GameObject& Element(eng::GameObject& parent, const std::string& name, const eng::RectLayout& layout);
// Pictures do not catch the pointer unless asked, so only controls and panels take presses.
eng::Image& Picture(eng::GameObject& parent, const std::string& name, const std::string& picture,
                    const eng::RectLayout& layout, bool catchesPointer = false);
// A bold line of text.
eng::Text& Label(eng::GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                 const eng::RectLayout& layout, eng::Vec4 color = eng::Vec4(1.0f));
eng::GameObject& Hidden(eng::GameObject& object);

}  // namespace hud
