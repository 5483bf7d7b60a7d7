/*
 * Builds HUD elements in layers: Element creates an object and applies its layout, AddImage and
 * AddText put a graphic on such an element, and AddButton combines the two. The placing helpers
 * only fill in RectLayout values, which Element passes to the new RectTransform.
 */
#include "scenes/HudBuilder.h"

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace scenes::hud {
namespace {

// One point serves as both anchors and as the pivot, so the element's own corner or edge meets the
// same one of its parent. TopRight with offset (-20, -20) puts the top right corner 20 units in
// from both edges.
eng::RectLayout Anchored(eng::Vec2 anchor, eng::Vec2 offset, eng::Vec2 size) {
    return eng::RectLayout{anchor, anchor, anchor, offset, size};
}

}  // namespace

eng::RectLayout TopLeft(eng::Vec2 offset, eng::Vec2 size) { return Anchored({0.0f, 1.0f}, offset, size); }
eng::RectLayout TopCenter(eng::Vec2 offset, eng::Vec2 size) { return Anchored({0.5f, 1.0f}, offset, size); }
eng::RectLayout TopRight(eng::Vec2 offset, eng::Vec2 size) { return Anchored({1.0f, 1.0f}, offset, size); }
eng::RectLayout BottomCenter(eng::Vec2 offset, eng::Vec2 size) { return Anchored({0.5f, 0.0f}, offset, size); }
eng::RectLayout Centered(eng::Vec2 offset, eng::Vec2 size) { return Anchored({0.5f, 0.5f}, offset, size); }
eng::RectLayout Stretch() {
    // The zero sizeDelta has to be given: the default of 100 would make the element 100 units
    // larger than its parent on each axis.
    return eng::RectLayout{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
}

eng::GameObject* Element(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                         const eng::RectLayout& layout) {
    eng::GameObject* object = scene.CreateObject(name, parent);
    // The object already has its parent here, which SetLayout needs to work out the local
    // position.
    object->AddComponent<eng::RectTransform>()->SetLayout(layout);
    return object;
}

eng::Image* AddImage(eng::Scene& scene, const std::string& name, eng::GameObject* parent, const eng::RectLayout& layout,
                     const std::string& picture, eng::Vec4 color) {
    auto* image = Element(scene, name, parent, layout)->AddComponent<eng::Image>();
    image->sprite.name = picture;
    image->SetColor(color);
    // A plain picture lets presses through to what lies behind it; AddButton switches this back on
    // for its face.
    image->raycastTarget = false;
    return image;
}

eng::Text* AddText(eng::Scene& scene, const std::string& name, eng::GameObject* parent, const eng::RectLayout& layout,
                   const std::string& text, float fontSize, eng::Vec4 color) {
    auto* label = Element(scene, name, parent, layout)->AddComponent<eng::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->bold = true;
    label->SetColor(color);
    return label;
}

eng::Button* AddButton(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                       const eng::RectLayout& layout, const std::string& picture, const std::string& caption,
                       float fontSize, const std::string& controlName) {
    eng::Image* face = AddImage(scene, name, parent, layout, picture);
    face->raycastTarget = true;
    // The caption does not catch the pointer, so a press on it reaches the face. An empty caption
    // makes no child.
    if (!caption.empty()) AddText(scene, "Caption", &face->Owner(), Stretch(), caption, fontSize);
    // The button sits on the same object as the face, where the input module's search upwards from
    // the hit graphic finds it.
    auto* button = face->Owner().AddComponent<eng::Button>();
    button->controlName = controlName;
    return button;
}

}  // namespace scenes::hud
