/*
 * Builds HUD elements as children of a given parent, each with its layout set as it is created.
 * Picture and Label both go through Element and then add and fill their own component, while the
 * layout functions only return values for the caller to pass in.
 */
#include "hud/HudElements.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hud {

eng::RectLayout Stretch() {
    // The anchors span the parent from 0 to 1, so the zero size adds nothing to its rectangle.
    return eng::RectLayout{eng::Vec2(0.0f), eng::Vec2(1.0f), eng::Vec2(0.5f), eng::Vec2(0.0f), eng::Vec2(0.0f)};
}

eng::RectLayout Fixed(eng::Vec2 anchor, eng::Vec2 pivot, eng::Vec2 position, eng::Vec2 size) {
    // Both anchors are one point, so the size alone gives the extent.
    return eng::RectLayout{anchor, anchor, pivot, position, size};
}

eng::RectLayout Centred(eng::Vec2 position, eng::Vec2 size, eng::Vec2 anchor) {
    return Fixed(anchor, eng::Vec2(0.5f), position, size);
}

eng::GameObject& Element(eng::GameObject& parent, const std::string& name, const eng::RectLayout& layout) {
    eng::GameObject* object = parent.CreateChild(name);
    object->AddComponent<eng::RectTransform>()->SetLayout(layout);
    return *object;
}

eng::Image& Picture(eng::GameObject& parent, const std::string& name, const std::string& picture,
                    const eng::RectLayout& layout, bool catchesPointer) {
    auto* image = Element(parent, name, layout).AddComponent<eng::Image>();
    image->sprite = eng::Sprite{picture};
    image->raycastTarget = catchesPointer;
    return *image;
}

eng::Text& Label(eng::GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                 const eng::RectLayout& layout, eng::Vec4 color) {
    auto* label = Element(parent, name, layout).AddComponent<eng::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->bold = true;
    label->SetColor(color);
    return *label;
}

// Returns the object it was given, so a builder call can be wrapped in it.
eng::GameObject& Hidden(eng::GameObject& object) {
    object.SetActive(false);
    return object;
}

}  // namespace hud
