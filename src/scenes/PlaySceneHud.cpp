#include "camera/FlyCoin.h"
#include "flow/GameManager.h"
#include "hud/HudTextSize.h"
#include "hud/PlayUI.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/HudBuilder.h"
#include "scenes/PlayScene.h"
#include "services/AudioManager.h"

// The race HUD on the 1080 x 1920 canvas: the top bar (settings and pause buttons, level pill, money pill
// with its coin), a tip line, the start button, and the next and no-thanks buttons of the
// end of a race; the reward coin template waits, switched off, under the canvas.
//
// Pictures used, by name:
//   "pill"          dark rounded pill behind the money and the level
//   "coin"          coin of the money pill, where reward coins fly to, and the flying coin
//   "button_round"  round face of the settings button
//   "icon_settings" cog on the settings button
//   "icon_pause"    two bars on the pause button
//   "button_green"  face of the start and next buttons
//   "white"         plain picture, drawn fully transparent, that catches presses on the
//                   text-only no-thanks button
namespace scenes {
namespace {

using eng::Vec4;
using hud::AddButton;
using hud::AddImage;
using hud::AddText;

const Vec4 GOLD{1.0f, 0.86f, 0.30f, 1.0f};
const Vec4 SOFT_WHITE{1.0f, 1.0f, 1.0f, 0.85f};
const Vec4 CLEAR{1.0f, 1.0f, 1.0f, 0.0f};
constexpr float BLOW_SCALE = 1.35f;
constexpr float BLOW_PEAK_SECONDS = 0.1f;
constexpr float BLOW_SECONDS = 0.28f;
constexpr const char* IDLE_CLIP = "Idle";
constexpr const char* BLOW_CLIP = "Blow";

// The money text swells and settles back when the reward coins arrive.
void AddBlowAnimation(eng::Text& coinText, PlayUI& playUI) {
    auto* anim = coinText.Owner().AddComponent<eng::Animator>();
    const eng::Vec3 one(1.0f);
    anim->AddClip({IDLE_CLIP, true, "", {{"", eng::AnimatedProperty::LocalScale, {{0.0f, one}}}}});
    anim->AddClip({BLOW_CLIP,
                   false,
                   IDLE_CLIP,
                   {{"",
                     eng::AnimatedProperty::LocalScale,
                     {{0.0f, one}, {BLOW_PEAK_SECONDS, eng::Vec3(BLOW_SCALE)}, {BLOW_SECONDS, one}}}}});
    anim->SetDefaultClip(IDLE_CLIP);
    anim->AddTransition(PlayUI::BLOW, BLOW_CLIP);
    playUI.coinTextAnim = anim;
}

// Top right: the wallet, its coin at the pill's left end; reward coins fly into that coin.
void MoneyBar(PlaySceneParts& parts) {
    PlayUI& ui = *parts.playUI;
    eng::GameObject* pill =
        &AddImage(parts.scene, "MoneyBar", parts.canvas, hud::TopRight({-40, -48}, {300, 104}), "pill")->Owner();
    ui.moneyIcon = AddImage(parts.scene, "MoneyIcon", pill,
                            {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.5f, 0.5f}, {62, 0}, {116, 116}}, "coin");
    ui.coinText = AddText(parts.scene, "CoinText", pill,
                          {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {48.5f, 0}, {-153, 0}}, "0", 60, GOLD);
    ui.coinText->fitWidth = true;
    AddBlowAnimation(*ui.coinText, ui);
}

void LevelBar(PlaySceneParts& parts) {
    eng::GameObject* pill =
        &AddImage(parts.scene, "LevelBar", parts.canvas, hud::TopCenter({0, -48}, {280, 104}), "pill")->Owner();
    parts.playUI->levelText = AddText(parts.scene, "LevelText", pill, hud::Stretch(), "Level 1", 56);
    parts.playUI->levelText->fitWidth = true;
}

void SettingsButton(PlaySceneParts& parts) {
    auto* settings = AddButton(parts.scene, "SettingsButton", parts.canvas, hud::TopLeft({40, -44}, {112, 112}),
                               "button_round", "", 0, "settings");
    AddImage(parts.scene, "Icon", &settings->Owner(), hud::Centered({0, 4}, {72, 72}), "icon_settings");
    settings->AddListener(parts.gameManager, &GameManager::ShowSettings);
}

// Beside the settings button, in the same size: the top-left corner holds both.
void PauseButton(PlaySceneParts& parts) {
    auto* pause = AddButton(parts.scene, "PauseButton", parts.canvas, hud::TopLeft({172, -44}, {112, 112}),
                            "button_round", "", 0, "pause");
    AddImage(parts.scene, "Icon", &pause->Owner(), hud::Centered({0, 4}, {72, 72}), "icon_pause");
    pause->AddListener(parts.playUI, &PlayUI::PauseRace);
}

void Tip(PlaySceneParts& parts) {
    eng::Text* tip = AddText(parts.scene, "TipText", parts.canvas, hud::Centered({0, -300}, {960, 90}),
                             "Shift in the green zone for nitro!", 46, SOFT_WHITE);
    tip->Owner().SetActive(false);
    parts.playUI->tipText = tip;
}

void StartButton(PlaySceneParts& parts) {
    auto* start = AddButton(parts.scene, "StartButton", parts.canvas, hud::BottomCenter({0, 520}, {620, 200}),
                            "button_green", "START", 96, "start");
    start->AddListener(parts.gameManager, &GameManager::GameStartClick);
    // The race's piece takes over from the start screen's.
    start->AddListener([] {
        if (AudioManager* audio = AudioManager::instance.get()) audio->PlayMusic(audio->raceMusic);
    });
    start->Owner().SetActive(false);
    parts.playUI->startButton = start;
}

// Both lead to the next level; only the one on show can be pressed, so they share a name.
void EndButtons(PlaySceneParts& parts) {
    auto* next = AddButton(parts.scene, "NextButton", parts.canvas, hud::BottomCenter({0, 420}, {560, 180}),
                           "button_green", "NEXT", 84, "next");
    next->AddListener(parts.gameManager, &GameManager::NextLevel);
    next->Owner().SetActive(false);
    parts.playUI->nextButton = next;

    auto* noThanks = AddButton(parts.scene, "NoThanksButton", parts.canvas, hud::BottomCenter({0, 220}, {440, 110}),
                               "white", "No, thanks", 50, "next");
    noThanks->GetComponent<eng::Image>()->SetColor(CLEAR);
    noThanks->AddListener(parts.gameManager, &GameManager::NextLevel);
    noThanks->Owner().SetActive(false);
    parts.playUI->noThanksButton = noThanks;
}

void FlyCoinTemplate(PlaySceneParts& parts) {
    eng::Image* coin = AddImage(parts.scene, "FlyCoin", parts.canvas, hud::Centered({0, 0}, {96, 96}), "coin");
    coin->Owner().AddComponent<FlyCoin>();
    coin->Owner().SetActive(false);
    parts.gameManager->SetFlyCoinPrefab(&coin->Owner());
}

}  // namespace

void BuildPlayHud(PlaySceneParts& parts) {
    parts.canvas = parts.scene.CreateObject("Canvas");
    parts.canvas->AddComponent<eng::Canvas>();
    parts.canvas->AddComponent<HudTextSize>();
    parts.playUI = parts.canvas->AddComponent<PlayUI>();
    parts.gameManager->playUI = parts.playUI;
    SettingsButton(parts);
    PauseButton(parts);
    LevelBar(parts);
    MoneyBar(parts);
    Tip(parts);
    StartButton(parts);
    EndButtons(parts);
    FlyCoinTemplate(parts);
}

}  // namespace scenes
