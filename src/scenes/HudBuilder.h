#pragma once
#include <string>

#include "platform/math/Math.h"
#include "platform/ui/RectTransform.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace eng

// Small helpers that lay out HUD elements in canvas units (1080 x 1920 reference canvas).
namespace scenes::hud {

// Anchors of the usual places on the canvas: min and max of the anchor box, and the pivot.
eng::RectLayout TopLeft(eng::Vec2 offset, eng::Vec2 size);
eng::RectLayout TopCenter(eng::Vec2 offset, eng::Vec2 size);
eng::RectLayout TopRight(eng::Vec2 offset, eng::Vec2 size);
eng::RectLayout BottomCenter(eng::Vec2 offset, eng::Vec2 size);
eng::RectLayout Centered(eng::Vec2 offset, eng::Vec2 size);
// Fills the parent.
eng::RectLayout Stretch();

// An element with a rect transform under parent.
eng::GameObject* Element(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                         const eng::RectLayout& layout);
eng::Image* AddImage(eng::Scene& scene, const std::string& name, eng::GameObject* parent, const eng::RectLayout& layout,
                     const std::string& picture, eng::Vec4 color = eng::Vec4(1.0f));
eng::Text* AddText(eng::Scene& scene, const std::string& name, eng::GameObject* parent, const eng::RectLayout& layout,
                   const std::string& text, float fontSize, eng::Vec4 color = eng::Vec4(1.0f));
// A picture button with a caption filling it; the picture catches the press.
eng::Button* AddButton(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                       const eng::RectLayout& layout, const std::string& picture, const std::string& caption,
                       float fontSize, const std::string& controlName);

}  // namespace scenes::hud
