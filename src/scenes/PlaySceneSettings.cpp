#include "scenes/PlaySceneSettings.h"

#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>

#include "flow/GameManager.h"
#include "hud/DevPanel.h"
#include "hud/PlayUI.h"
#include "hud/RockerPanel.h"
#include "hud/SettingsUI.h"
#include "hud/Switch.h"
#include "hud/Toast.h"
#include "hud/ToastManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/HudBuilder.h"
#include "scenes/PlayScene.h"
#include "services/AccessOptions.h"
#include "services/AudioManager.h"

namespace scenes {
namespace {

using eng::Button;
using eng::GameObject;
using eng::Image;
using eng::RectLayout;
using eng::Vec2;
using eng::Vec4;
using hud::AddButton;
using hud::AddImage;
using hud::AddText;

const Vec4 INK{0.14f, 0.19f, 0.35f, 1.0f};  // the light card's rim
const Vec4 DIM{0.0f, 0.0f, 0.0f, 0.62f};
const Vec2 LEFT{0.0f, 0.5f};
const Vec2 RIGHT{1.0f, 0.5f};
const Vec2 BOTTOM_LEFT{0.0f, 0.0f};
constexpr float FIRST_ROW_TOP = -190.0f;  // below the title
constexpr float ROW_HEIGHT = 150.0f;
constexpr float ROW_GAP = 30.0f;
constexpr float WINDOW_FOOT = 80.0f;  // below the last row

// Pinned to one point of the parent, the element's own matching point sitting there.
RectLayout Pinned(Vec2 anchor, Vec2 position, Vec2 size) { return RectLayout{anchor, anchor, anchor, position, size}; }

eng::Scene& SceneOf(const GameObject& object) { return *object.OwnerScene(); }

// A button face with a symbol over it.
Button* IconButton(GameObject& parent, const std::string& control, const RectLayout& layout, const char* face,
                   const char* symbol) {
    Button* button = AddButton(SceneOf(parent), control, &parent, layout, face, "", 0.0f, control);
    AddImage(SceneOf(parent), "Icon", &button->Owner(), hud::Centered(Vec2(0.0f), 0.6f * layout.sizeDelta), symbol);
    return button;
}

// One row of the settings window: icon, caption and a switch whose press runs the switch
// first and then the panel's toggle (bound by the caller), so the click of turning sound off
// is still heard.
Switch* SwitchRow(GameObject& window, float top, const char* icon, const std::string& caption,
                  const std::string& control) {
    eng::Scene& scene = SceneOf(window);
    GameObject* row =
        hud::Element(scene, caption + "Row", &window, hud::TopCenter(Vec2(0.0f, top), Vec2(760.0f, ROW_HEIGHT)));
    AddImage(scene, "Icon", row, Pinned(LEFT, Vec2(0.0f), Vec2(112.0f)), icon);
    AddText(scene, "Caption", row, Pinned(LEFT, Vec2(150.0f, 0.0f), Vec2(380.0f, 100.0f)), caption, 56.0f, INK)
        ->horizontalAlignment = eng::HorizontalAlignment::Left;
    Button* button =
        AddButton(scene, control, row, Pinned(RIGHT, Vec2(0.0f), Vec2(220.0f, 110.0f)), "switch_on", "", 0.0f, control);
    auto* view = button->Owner().AddComponent<Switch>();
    view->spOn.name = "switch_on";
    view->spOff.name = "switch_off";
    button->AddListener(view, &Switch::Toggle);
    return view;
}

// The rows of the settings window, top down: sound, vibration and the ghost with their own
// toggles and switches, then the options for more players, each toggled under its key.
struct SettingsRow {
    const char* icon;
    const char* caption;
    const char* control;
    void (SettingsUI::*toggle)();
    eng::Ref<Switch> SettingsUI::*view;
    const char* option;
};
const SettingsRow SETTINGS_ROWS[] = {
    {"icon_sound", "Sound", "sound", &SettingsUI::ToggleAudio, &SettingsUI::audioSwitch, nullptr},
    {"icon_haptics", "Vibration", "haptics", &SettingsUI::ToggleHaptics, &SettingsUI::hapticsSwitch, nullptr},
    {"icon_ghost", "Ghost", "ghost", &SettingsUI::ToggleGhost, &SettingsUI::ghostSwitch, nullptr},
    {"icon_motion", "Reduced motion", "reduced_motion", nullptr, nullptr, AccessOptions::REDUCED_MOTION},
    {"icon_text", "Large text", "large_text", nullptr, nullptr, AccessOptions::LARGE_TEXT},
    {"icon_left_hand", "Left hand", "left_handed", nullptr, nullptr, AccessOptions::LEFT_HANDED},
    {"icon_colour", "Colour cues", "colour_cues", nullptr, nullptr, AccessOptions::COLOUR_CUES},
};

void BuildSettingsRows(GameObject& window, SettingsUI& settings) {
    float top = FIRST_ROW_TOP;
    for (const SettingsRow& row : SETTINGS_ROWS) {
        if (top != FIRST_ROW_TOP)
            AddImage(SceneOf(window), "Divider", &window,
                     hud::TopCenter(Vec2(0.0f, top + ROW_GAP * 0.5f), Vec2(760.0f, 4.0f)), "",
                     Vec4(INK.x, INK.y, INK.z, 0.12f));
        Switch* view = SwitchRow(window, top, row.icon, row.caption, row.control);
        Button* button = view->GetComponent<Button>();
        if (row.toggle) {
            button->AddListener(&settings, row.toggle);
            settings.*row.view = view;
        } else {
            button->AddListener(&settings, &SettingsUI::ToggleOption, row.option);
            settings.options.push_back({row.option, view});
        }
        top -= ROW_HEIGHT + ROW_GAP;
    }
}

// A test control of the developer panel and what it calls.
struct DevButton {
    const char* caption;
    const char* control;
    std::function<void(Button&)> bind;
};

// Rows of test controls in a column, top down; the buttons of a row share its width.
class DevColumn {
public:
    static constexpr float WIDTH = 460.0f;
    static constexpr float ROW_WIDTH = 420.0f;
    static constexpr float HEIGHT = 544.0f;  // the title and four rows

    explicit DevColumn(GameObject& panel) : panel_(panel) {}

    void Row(std::initializer_list<DevButton> buttons) {
        const float count = static_cast<float>(buttons.size());
        const float width = (ROW_WIDTH - GAP * (count - 1.0f)) / count;
        float x = 0.5f * (width - ROW_WIDTH);
        for (const DevButton& b : buttons) {
            b.bind(*AddButton(SceneOf(panel_), b.control, &panel_,
                              hud::TopCenter(Vec2(x, top_), Vec2(width, ROW_HEIGHT)), "button_purple", b.caption, 32.0f,
                              b.control));
            x += width + GAP;
        }
        top_ -= ROW_HEIGHT + GAP;
    }

private:
    static constexpr float ROW_HEIGHT = 100.0f;
    static constexpr float GAP = 12.0f;

    GameObject& panel_;
    float top_ = -84.0f;  // below the title
};

// One pulse button per haptic level.
DevButton Pulse(PlayUI* ui, const char* caption, const char* control, float intensity) {
    return {caption, control,
            [ui, intensity](Button& b) { b.AddListener(ui, &PlayUI::TestHapticsFeedback, intensity); }};
}

// Test controls at the left edge, over the race, for --dev runs.
void BuildDevPanel(PlaySceneParts& parts, RockerPanel* rocker) {
    PlayUI* ui = parts.playUI;
    GameObject& panel = AddImage(parts.scene, "DevPanel", parts.canvas,
                                 Pinned(LEFT, Vec2(20.0f, 120.0f), Vec2(DevColumn::WIDTH, DevColumn::HEIGHT)), "panel")
                            ->Owner();
    AddText(parts.scene, "Title", &panel, hud::TopCenter(Vec2(0.0f, -20.0f), Vec2(DevColumn::ROW_WIDTH, 56.0f)), "DEV",
            40.0f);
    DevColumn column(panel);
    column.Row({{"Fly money", "dev_fly_money", [ui](Button& b) { b.AddListener(ui, &PlayUI::TestFlyMoney); }}});
    column.Row({{"Toast", "dev_toast", [ui](Button& b) { b.AddListener(ui, &PlayUI::TestToast); }}});
    column.Row({Pulse(ui, "Light", "dev_haptics_light", 0.2f), Pulse(ui, "Mid", "dev_haptics_medium", 0.5f),
                Pulse(ui, "Heavy", "dev_haptics_heavy", 1.0f)});
    column.Row(
        {{"Stick on", "dev_rocker_show", [rocker](Button& b) { b.AddListener(rocker, &RockerPanel::ShowRocker); }},
         {"Stick off", "dev_rocker_hide", [rocker](Button& b) { b.AddListener(rocker, &RockerPanel::HideRocker); }}});
    panel.SetActive(DevPanel::enabled);
}

}  // namespace

void BuildPlaySettings(PlaySceneParts& parts) {
    RockerPanel* rocker = BuildRockerPanel(*parts.canvas);
    BuildDevPanel(parts, rocker);
    parts.gameManager->settingsUI = BuildSettingsPanel(*parts.canvas);
    BuildToast(*parts.canvas);
}

SettingsUI* BuildSettingsPanel(GameObject& canvas) {
    eng::Scene& scene = SceneOf(canvas);
    // A dimmed backdrop over the whole screen keeps presses from reaching the race behind.
    Image* backdrop = AddImage(scene, "SettingsPanel", &canvas, hud::Stretch(), "", DIM);
    backdrop->raycastTarget = true;
    GameObject& root = backdrop->Owner();
    auto* settings = root.AddComponent<SettingsUI>();

    const float rows = static_cast<float>(std::size(SETTINGS_ROWS));
    const float height = -FIRST_ROW_TOP + rows * ROW_HEIGHT + (rows - 1.0f) * ROW_GAP + WINDOW_FOOT;
    GameObject* window =
        &AddImage(scene, "Window", &root, hud::Centered(Vec2(0.0f, 40.0f), Vec2(880.0f, height)), "panel_light")
             ->Owner();
    AddText(scene, "Title", window, hud::TopCenter(Vec2(0.0f, -50.0f), Vec2(600.0f, 100.0f)), "SETTINGS", 72.0f, INK);
    IconButton(*window, "settings_close", hud::TopRight(Vec2(-30.0f), Vec2(110.0f)), "button_round_red", "icon_close")
        ->AddListener(settings, &SettingsUI::Hide);
    BuildSettingsRows(*window, *settings);
    // Once "Audio" holds the new value: off pauses the music and silences the race's cues, on
    // resumes the music where it was.
    settings->audioSwitch->GetComponent<Button>()->AddListener([] { AudioManager::SoundSwitched(); });
    root.SetActive(false);
    return settings;
}

Toast* BuildToast(GameObject& canvas) {
    eng::Scene& scene = SceneOf(canvas);
    GameObject& view = AddImage(scene, ToastManager::TOAST_NAME, &canvas,
                                hud::TopCenter(Vec2(0.0f, -300.0f), Vec2(900.0f, 150.0f)), "pill")
                           ->Owner();
    auto* group = view.AddComponent<eng::CanvasGroup>();
    group->SetAlpha(0.0f);
    group->interactable = false;
    group->blocksRaycasts = false;
    auto* toast = view.AddComponent<Toast>();
    toast->cg = group;
    RectLayout inside = hud::Stretch();
    inside.sizeDelta = Vec2(-60.0f, -20.0f);
    toast->toastText = AddText(scene, "Text", &view, inside, "", 48.0f);
    view.SetActive(false);
    return toast;
}

RockerPanel* BuildRockerPanel(GameObject& canvas) {
    eng::Scene& scene = SceneOf(canvas);
    GameObject* root = hud::Element(scene, "RockerPanel", &canvas, hud::Stretch());
    GameObject* panel = hud::Element(scene, "panel", root, hud::Stretch());
    // 200 wide: the knob's fixed limit of 100 then meets the ring. Nothing reads the stick
    // yet, so neither picture takes a press from the gear gate.
    Image* base = AddImage(scene, "RockerBg", panel, Pinned(BOTTOM_LEFT, Vec2(120.0f, 420.0f), Vec2(200.0f)),
                           "stick_base", Vec4(1.0f, 1.0f, 1.0f, 0.85f));
    Image* knob = AddImage(scene, "Rocker", &base->Owner(), hud::Centered(Vec2(0.0f), Vec2(100.0f)), "stick_knob");
    auto* rocker = root->AddComponent<RockerPanel>();
    rocker->panel = panel;
    rocker->rocker = knob->Owner().GetComponent<eng::RectTransform>();
    rocker->rockerBg = base->Owner().GetComponent<eng::RectTransform>();
    panel->SetActive(false);
    return rocker;
}

}  // namespace scenes
