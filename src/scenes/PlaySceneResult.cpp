#include "scenes/PlaySceneResult.h"

#include <string>

#include "flow/GameManager.h"
#include "hud/PlayUI.h"
#include "hud/ResultUI.h"
#include "hud/SettlementPanel.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/HudBuilder.h"
#include "scenes/PlaySceneTimeslip.h"

// Pictures these panels ask the renderer for, by name:
//   white             the dimmed backdrop behind a panel (tinted)
//   panel_light       the card of the result panels (nine-sliced)
//   banner_victory    the ribbon over the victory content
//   banner_fail       the ribbon over the fail content
//   star              the stars of a victory
//   coin              the reward's coin
//   panel             the dark disc behind the countdown (nine-sliced)
//   button_yellow     the double-reward button
//   badge_x2          the badge on the double-reward button
//   button_green      the next-level and continue buttons
//   button_blue       the retry buttons
//   icon_retry        the arrow on the retry buttons
namespace scenes {
namespace {

using eng::Vec2;
using hud::Centered;
using hud::Stretch;
using hud::TopCenter;

constexpr eng::Vec4 BACKDROP{0.02f, 0.03f, 0.08f, 0.72f};
constexpr eng::Vec4 INK{0.13f, 0.19f, 0.36f, 1.0f};
constexpr eng::Vec4 ALARM{0.78f, 0.1f, 0.1f, 1.0f};
// Tall enough for the timeslip card between the reward (or the countdown) and the buttons,
// its top where the money and level bar ends.
constexpr Vec2 CARD_SIZE{900.0f, 1460.0f};
constexpr Vec2 CARD_FROM_CENTRE{0.0f, -170.0f};
constexpr Vec2 BANNER_SIZE{820.0f, 230.0f};
constexpr Vec2 BANNER_OVER_TOP{0.0f, 125.0f};  // the ribbon overlaps the card's top edge
constexpr Vec2 BIG_BUTTON{620.0f, 150.0f};
constexpr Vec2 BUTTON{480.0f, 136.0f};
constexpr float BUTTON_WORD_SHARE = 0.38f;  // of the button's height

struct Builder {
    eng::Scene& scene;

    eng::GameObject& Hidden(eng::GameObject& object) const {
        object.SetActive(false);
        return object;
    }
    eng::GameObject& Content(eng::GameObject& card, const std::string& name) const {
        return Hidden(*hud::Element(scene, name, &card, Stretch()));
    }
    eng::Image& Picture(eng::GameObject& parent, const std::string& name, const std::string& picture,
                        const eng::RectLayout& layout) const {
        return *hud::AddImage(scene, name, &parent, layout, picture);
    }
    eng::Text& Label(eng::GameObject& parent, const std::string& name, const std::string& text, float size,
                     const eng::RectLayout& layout, eng::Vec4 color = INK) const {
        return *hud::AddText(scene, name, &parent, layout, text, size, color);
    }
    // A dim layer over the race that also takes the presses meant for it.
    eng::GameObject& Backdrop(eng::GameObject& parent) const {
        eng::Image& dim = Picture(parent, "bg", "white", Stretch());
        dim.SetColor(BACKDROP);
        dim.raycastTarget = true;
        return dim.Owner();
    }
    eng::Image& Card(eng::GameObject& parent, const std::string& name, Vec2 position, Vec2 size) const {
        eng::Image& card = Picture(parent, name, "panel_light", Centered(position, size));
        card.raycastTarget = true;
        return card;
    }
    // A raised button with a word, and an icon left of the word when one is named.
    eng::Button& Button(eng::GameObject& parent, const std::string& controlName, const std::string& picture,
                        const std::string& word, const std::string& icon, Vec2 position, Vec2 size) const {
        eng::Button& button =
            *hud::AddButton(scene, controlName, &parent, Centered(position, size), picture, "", 0.0f, controlName);
        const float iconSize = size.y * 0.6f;
        if (!icon.empty())
            Picture(button.Owner(), "Icon", icon, Centered(Vec2(-0.5f * size.x + iconSize, 6.0f), Vec2(iconSize)));
        const float shift = icon.empty() ? 0.0f : 0.5f * iconSize;
        Label(button.Owner(), "Caption", word, BUTTON_WORD_SHARE * size.y, Centered(Vec2(shift, 6.0f), size),
              eng::Vec4(1.0f));
        return button;
    }
};

void Stars(const Builder& b, eng::GameObject& content) {
    const Vec2 places[] = {{-170.0f, -250.0f}, {0.0f, -220.0f}, {170.0f, -250.0f}};
    const float sizes[] = {110.0f, 150.0f, 110.0f};
    for (int i = 0; i < 3; ++i)
        b.Picture(content, "Star" + std::to_string(i), "star", TopCenter(places[i], Vec2(sizes[i])));
}

// The next button is the HUD's no-thanks button: hidden until the HUD shows it on a victory.
eng::Button& BuildVictory(const Builder& b, SettlementPanel& settlement, eng::GameObject& card, GameManager& game) {
    eng::GameObject& content = b.Content(card, "victroyPanel");
    settlement.victroyPanel = &content;
    b.Picture(content, "Banner", "banner_victory", TopCenter(BANNER_OVER_TOP, BANNER_SIZE));
    Stars(b, content);
    b.Label(content, "Caption", "REWARD", 44.0f, Centered(Vec2(0.0f, 320.0f), Vec2(500.0f, 60.0f)));
    b.Picture(content, "Coin", "coin", Centered(Vec2(-120.0f, 230.0f), Vec2(110.0f)));
    b.Label(content, "Amount", std::string("+").append(std::to_string(GameManager::NEXT_LEVEL_REWARD)), 84.0f,
            Centered(Vec2(60.0f, 230.0f), Vec2(260.0f, 110.0f)));
    b.Button(content, "double", "button_yellow", "CLAIM", "badge_x2", Vec2(0.0f, -460.0f), BIG_BUTTON)
        .AddListener(&game, &GameManager::DoubleMoney);
    eng::Button& next = b.Button(content, "next", "button_green", "NEXT", "", Vec2(0.0f, -620.0f), BUTTON);
    next.AddListener(&game, &GameManager::NextLevel);
    b.Hidden(next.Owner());
    return next;
}

void BuildFail(const Builder& b, SettlementPanel& settlement, eng::GameObject& card, ResultUI& result) {
    eng::GameObject& content = b.Content(card, "failPanel");
    settlement.failPanel = &content;
    b.Picture(content, "Banner", "banner_fail", TopCenter(BANNER_OVER_TOP, BANNER_SIZE));
    b.Label(content, "Caption", "ENGINE BLOWN!", 64.0f, Centered(Vec2(0.0f, 470.0f), Vec2(800.0f, 90.0f)), ALARM);
    b.Label(content, "RetryIn", "RETRY IN", 40.0f, Centered(Vec2(0.0f, 385.0f), Vec2(500.0f, 60.0f)));
    eng::Image& disc = b.Picture(content, "Countdown", "panel", Centered(Vec2(0.0f, 255.0f), Vec2(200.0f)));
    settlement.timeText = &b.Label(disc.Owner(), "Time", std::to_string(SettlementPanel::COUNTDOWN_FROM), 124.0f,
                                   Stretch(), eng::Vec4(1.0f));
    b.Button(content, "retry", "button_blue", "RETRY", "icon_retry", Vec2(0.0f, -540.0f), BUTTON)
        .AddListener(&result, &ResultUI::Retry);
}

ResultUI& BuildResultScreen(const Builder& b, eng::GameObject& canvas, GameManager& game) {
    eng::GameObject& root = b.Hidden(*hud::Element(b.scene, "ResultUI", &canvas, Stretch()));
    auto* result = root.AddComponent<ResultUI>();
    b.Backdrop(root);
    eng::GameObject& card = b.Card(root, "Card", Vec2(0.0f), Vec2(760.0f, 640.0f)).Owner();
    b.Label(card, "Title", "RESULT", 72.0f, TopCenter(Vec2(0.0f, -40.0f), Vec2(600.0f, 100.0f)));
    eng::Button& retry = b.Button(card, "retry", "button_blue", "RETRY", "icon_retry", Vec2(0.0f, 20.0f), BUTTON);
    retry.AddListener(result, &ResultUI::Retry);
    eng::Button& next = b.Button(card, "continue", "button_green", "CONTINUE", "", Vec2(0.0f, -160.0f), BUTTON);
    next.AddListener(&game, &GameManager::NextLevel);
    result->retryButton = &retry;
    result->continueButton = &next;
    return *result;
}

}  // namespace

void BuildPlayResult(PlaySceneParts& parts) {
    const Builder b{parts.scene};
    eng::GameObject& root = *hud::Element(parts.scene, "SettlementPanel", parts.canvas, Stretch());
    auto* settlement = root.AddComponent<SettlementPanel>();
    settlement->bg = &b.Hidden(b.Backdrop(root));
    eng::GameObject& card = b.Hidden(b.Card(root, "panel", CARD_FROM_CENTRE, CARD_SIZE).Owner());
    settlement->panel = &card;
    ResultUI& result = BuildResultScreen(b, *parts.canvas, *parts.gameManager);
    parts.playUI->noThanksButton = &BuildVictory(b, *settlement, card, *parts.gameManager);
    BuildFail(b, *settlement, card, result);
    BuildTimeslipCard(parts, card);
    parts.playUI->settlementPanel = &root;
    parts.gameManager->resultUI = &result;
}

}  // namespace scenes
