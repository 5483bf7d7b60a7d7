#include "scenes/PlaySceneSettings.h"

#include <string>

#include "hud/RockerPanel.h"
#include "hud/SettingsUI.h"
#include "hud/Switch.h"
#include "hud/Toast.h"
#include "hud/ToastManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace scenes {
namespace {

using eng::Button;
using eng::GameObject;
using eng::Image;
using eng::RectLayout;
using eng::RectTransform;
using eng::Text;
using eng::Vec2;
using eng::Vec4;

const Vec4 INK{0.14f, 0.19f, 0.35f, 1.0f};  // the light card's rim
const Vec4 WHITE{1.0f};

// Pinned to one point of the parent, the element's own matching point sitting there.
RectLayout Pinned(Vec2 anchor, Vec2 position, Vec2 size) { return RectLayout{anchor, anchor, anchor, position, size}; }
// Filling the parent, `inset` in from each edge.
RectLayout Filling(float inset = 0.0f) {
    return RectLayout{Vec2(0.0f), Vec2(1.0f), Vec2(0.5f), Vec2(0.0f), Vec2(-2.0f * inset)};
}

const Vec2 CENTRE{0.5f, 0.5f};
const Vec2 TOP{0.5f, 1.0f};
const Vec2 LEFT{0.0f, 0.5f};
const Vec2 RIGHT{1.0f, 0.5f};
const Vec2 TOP_RIGHT{1.0f, 1.0f};
const Vec2 BOTTOM_LEFT{0.0f, 0.0f};

GameObject* Element(GameObject& parent, const std::string& name, const RectLayout& layout) {
    GameObject* object = parent.CreateChild(name);
    object->AddComponent<RectTransform>()->SetLayout(layout);
    return object;
}

Image* Picture(GameObject& parent, const std::string& name, const RectLayout& layout, const char* picture,
               Vec4 colour = WHITE) {
    Image* image = Element(parent, name, layout)->AddComponent<Image>();
    image->sprite.name = picture;
    image->SetColor(colour);
    return image;
}

Text* Label(GameObject& parent, const std::string& name, const RectLayout& layout, const std::string& text,
            float fontSize, Vec4 colour = INK) {
    Text* label = Element(parent, name, layout)->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->SetColor(colour);
    return label;
}

Button* PictureButton(GameObject& parent, const std::string& controlName, const RectLayout& layout,
                      const char* picture) {
    Button* button = Picture(parent, controlName, layout, picture)->Owner().AddComponent<Button>();
    button->controlName = controlName;
    return button;
}

// A button picture with a symbol over it; the symbol takes no press of its own.
Button* IconButton(GameObject& parent, const std::string& controlName, const RectLayout& layout, const char* face,
                   const char* symbol) {
    Button* button = PictureButton(parent, controlName, layout, face);
    Picture(button->Owner(), "Icon", Filling(0.2f * layout.sizeDelta.x), symbol)->raycastTarget = false;
    return button;
}

// One row of the settings window: icon, caption and a switch whose press runs the switch
// first and then the panel's toggle, so the click of turning sound off is still heard.
Switch* SwitchRow(GameObject& window, SettingsUI& settings, void (SettingsUI::*toggle)(),
                       float top, const char* icon, const std::string& caption, const std::string& control) {
    GameObject* row = Element(window, caption + "Row", Pinned(TOP, Vec2(0.0f, top), Vec2(760.0f, 180.0f)));
    Picture(*row, "Icon", Pinned(LEFT, Vec2(0.0f), Vec2(112.0f)), icon)->raycastTarget = false;
    Label(*row, "Caption", Pinned(LEFT, Vec2(150.0f, 0.0f), Vec2(380.0f, 100.0f)), caption, 56.0f)
        ->horizontalAlignment = eng::HorizontalAlignment::Left;
    Button* button = PictureButton(*row, control, Pinned(RIGHT, Vec2(0.0f), Vec2(220.0f, 110.0f)), "switch_on");
    auto* view = button->Owner().AddComponent<Switch>();
    view->spOn.name = "switch_on";
    view->spOff.name = "switch_off";
    button->AddListener(view, &Switch::Toggle);
    button->AddListener(&settings, toggle);
    return view;
}

}  // namespace

SettingsUI* BuildSettingsPanel(GameObject& canvas) {
    // A dimmed backdrop over the whole screen keeps presses from reaching the race behind.
    Image* backdrop = Picture(canvas, "SettingsPanel", Filling(), "", Vec4(0.0f, 0.0f, 0.0f, 0.62f));
    GameObject& root = backdrop->Owner();
    auto* settings = root.AddComponent<SettingsUI>();

    GameObject& window = Picture(root, "Window", Pinned(CENTRE, Vec2(0.0f, 40.0f), Vec2(880.0f, 720.0f)),
                                 "panel_light")->Owner();
    Label(window, "Title", Pinned(TOP, Vec2(0.0f, -50.0f), Vec2(600.0f, 100.0f)), "SETTINGS", 72.0f)->bold = true;
    IconButton(window, "settings_close", Pinned(TOP_RIGHT, Vec2(-30.0f), Vec2(110.0f)), "button_red", "icon_close")
        ->AddListener(settings, &SettingsUI::Hide);
    settings->audioSwitch = SwitchRow(window, *settings, &SettingsUI::ToggleAudio, -200.0f, "icon_sound",
                                      "Sound", "sound");
    Picture(window, "Divider", Pinned(TOP, Vec2(0.0f, -408.0f), Vec2(760.0f, 4.0f)), "",
            Vec4(INK.x, INK.y, INK.z, 0.12f))->raycastTarget = false;
    settings->hapticsSwitch = SwitchRow(window, *settings, &SettingsUI::ToggleHaptics, -440.0f,
                                        "icon_haptics", "Vibration", "haptics");
    root.SetActive(false);
    return settings;
}

Toast* BuildToast(GameObject& canvas) {
    Image* background = Picture(canvas, ToastManager::TOAST_NAME, Pinned(TOP, Vec2(0.0f, -300.0f),
                                Vec2(900.0f, 150.0f)), "pill");
    background->raycastTarget = false;
    GameObject& view = background->Owner();
    auto* group = view.AddComponent<eng::CanvasGroup>();
    group->SetAlpha(0.0f);
    group->interactable = false;
    group->blocksRaycasts = false;
    auto* toast = view.AddComponent<Toast>();
    toast->cg = group;
    toast->toastText = Label(view, "Text", Filling(30.0f), "", 48.0f, WHITE);
    view.SetActive(false);
    return toast;
}

RockerPanel* BuildRockerPanel(GameObject& canvas) {
    GameObject* root = Element(canvas, "RockerPanel", Filling());
    GameObject* panel = Element(*root, "panel", Filling());
    // 200 wide: the knob's fixed limit of 100 then meets the ring.
    Image* base = Picture(*panel, "RockerBg", Pinned(BOTTOM_LEFT, Vec2(120.0f, 420.0f), Vec2(200.0f)),
                          "stick_base", Vec4(1.0f, 1.0f, 1.0f, 0.85f));
    Image* knob = Picture(base->Owner(), "Rocker", Pinned(CENTRE, Vec2(0.0f), Vec2(100.0f)), "stick_knob");
    // Nothing reads the stick yet, so it must never take a press from the gear gate.
    base->raycastTarget = false;
    knob->raycastTarget = false;
    auto* rocker = root->AddComponent<RockerPanel>();
    rocker->panel = panel;
    rocker->rocker = knob->Owner().GetComponent<RectTransform>();
    rocker->rockerBg = base->Owner().GetComponent<RectTransform>();
    panel->SetActive(false);
    return rocker;
}

}  // namespace scenes
