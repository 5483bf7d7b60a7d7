#include "scenes/PlayScenePause.h"

#include "hud/PausePanel.h"
#include "hud/PlayUI.h"
#include "hud/ThumbReach.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/HudBuilder.h"
#include "scenes/PlayScene.h"

namespace scenes {
namespace {

using eng::Vec2;
using eng::Vec4;

const Vec4 DIM{0.0f, 0.0f, 0.0f, 0.62f};
const Vec4 INK{0.14f, 0.19f, 0.35f, 1.0f};

// A dimmed backdrop keeps presses from reaching the race behind the card.
eng::GameObject& Card(PlaySceneParts& parts, eng::GameObject& root, PausePanel& pause) {
    eng::Image* backdrop = hud::AddImage(parts.scene, "panel", &root, hud::Stretch(), "", DIM);
    backdrop->raycastTarget = true;
    eng::GameObject& card =
        hud::AddImage(parts.scene, "Card", &backdrop->Owner(), hud::Centered({0, 40}, {760, 520}), "panel_light")
            ->Owner();
    // On a screen held on its side the card keeps the size it has held upright, so RESUME stays
    // a button a thumb hits.
    card.AddComponent<ThumbReach>();
    hud::AddText(parts.scene, "Title", &card, hud::TopCenter({0, -60}, {600, 110}), "PAUSED", 80, INK);
    eng::Button* resume = hud::AddButton(parts.scene, "ResumeButton", &card, hud::BottomCenter({0, 70}, {520, 170}),
                                         "button_green", "RESUME", 80, "resume");
    resume->AddListener(&pause, &PausePanel::Resume);
    backdrop->Owner().SetActive(false);
    return backdrop->Owner();
}

}  // namespace

void BuildPlayPause(PlaySceneParts& parts) {
    eng::GameObject* root = hud::Element(parts.scene, "PausePanel", parts.canvas, hud::Stretch());
    auto* pause = root->AddComponent<PausePanel>();
    pause->panel = &Card(parts, *root, *pause);
    parts.playUI->pausePanel = root;
}

}  // namespace scenes
