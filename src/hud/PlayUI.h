#pragma once
#include <optional>
#include <set>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The race HUD and the hub through which the rest of the game reaches the HUD panels: the
// top bar (money, level, money icon), a tip, the start, next and no-thanks buttons, and the
// objects that carry the panels. Each forwarding call looks the panel component up on its
// object; a panel that is not in the scene is skipped with one log line.
class PlayUI : public eng::Component {
public:
    static constexpr const char* BLOW = "Blow";
    static constexpr const char* LEVEL_CAPTION = "Level ";
    static constexpr const char* TEST_TOAST = "This is a test toast!";
    static constexpr float TEST_TOAST_SECONDS = 1.0f;
    static constexpr int TEST_FLY_MONEY_MIN = 50;
    static constexpr int TEST_FLY_MONEY_END = 200;  // excluded
    static constexpr int MONEY_PER_TEST_COIN = 10;
    // After a scene load START ignores presses this long: a reload takes under a fifth of a
    // second, and the second tap of a quick double tap on NEXT would land on START.
    static constexpr double START_GUARD_SECONDS = 0.3;

    eng::Ref<eng::Text> tipText;
    eng::Ref<eng::Text> coinText;
    eng::Ref<eng::Text> levelText;
    eng::Ref<eng::Image> moneyIcon;
    eng::Ref<eng::Button> nextButton;
    eng::Ref<eng::Button> startButton;
    eng::Ref<eng::Button> noThanksButton;
    eng::Ref<eng::Animator> coinTextAnim;
    eng::Ref<eng::GameObject> gearGradePanel;
    eng::Ref<eng::GameObject> trafficLightsPanel;
    eng::Ref<eng::GameObject> nitrogenPanel;
    eng::Ref<eng::GameObject> settlementPanel;
    eng::Ref<eng::GameObject> bulletChatPanel;
    eng::Ref<eng::GameObject> timeslipCard;
    eng::Ref<eng::GameObject> pausePanel;  // carries the PausePanel; a scene may have none

    // The wallet's money in short form and "Level " with the number.
    void UpdateUI(int curLevel);
    void SetStartButton(bool isTure);
    void GameStartUI();
    // Shows the tip, first replacing its text unless v is empty (nullopt).
    void ShowTip(const std::optional<std::string>& v);
    void HideTip();
    void ShowNextButton();
    void HideNextButton();
    // World position of the money icon, where reward coins fly to.
    eng::Vec3 CollectMoneyPosition();
    // Sets "Blow" on an enabled money-text animation; a disabled one is only enabled.
    void BlowCoinText();

    void InitGradeImages();
    // Start pressed: start button off, gear panel on, start lights counting down.
    void GameStartClick();
    void ShowTrafficLightsPanel();
    // Every frame from the gear model: its speed, which the shift guide goes by, and the speed
    // the car travels, which the readout and the needle show.
    void SetSpeedText(float value, float travelling);
    void SetOverHeater(float value, bool isShow);
    void HideGradePanel();
    void ShowProgressUI();
    void GetNitrogen();
    void ShowNitrogenPanel();
    void HideNitrogenPanel();
    void SetNitrogenText(float value);
    // Popup 0 stopped, 1 good, 2 perfect, anything else late.
    void ShowBulletChat(int index);
    // The victory (true) or fail panel, and the level's result event; then the race's
    // timeslip: the personal bests a win beat, its trace event and its card on the panel.
    void ShowSettlementPanel(bool isTrue);
    // The race's pause (PausePanel): by the player, or held while the settings are open.
    void PauseRace();
    void ResumeRace();
    void HoldRaceForSettings(bool held);

    void Start() override;

    // Test controls of the scene.
    void TestFlyMoney();
    void TestToast();
    void TestHapticsFeedback(float intensity);

private:
    template <class Panel>
    Panel* FindPanel(const eng::Ref<eng::GameObject>& holder, const char* field);
    template <class Element>
    Element* Require(const eng::Ref<Element>& element, const char* field);
    void SetShown(eng::Component* element, bool shown);
    void ReportMissing(const std::string& what);
    void ShowTimeslip(bool won);

    // Missing pieces already reported, so per-frame calls log once.
    std::set<std::string> reported_;
};
