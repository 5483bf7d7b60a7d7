/*
 * Passes race events on to the HUD's own elements and to the panels, so callers need only this
 * component. Element calls go through Require and most panel calls through FindPanel; both return
 * null for a missing piece after reporting it, and the call then does nothing or falls back. The
 * end of a race does more: it opens the result panel, sends the result events, then settles the
 * personal bests and fills the timeslip card.
 */
#include "hud/PlayUI.h"

#include "car/TimeslipMeter.h"
#include "data/PersonalBests.h"
#include "flow/G.h"
#include "flow/GameManager.h"
#include "flow/Reach.h"
#include "hud/BulletChatPanel.h"
#include "hud/GearGradePanel.h"
#include "hud/NitrogenPanel.h"
#include "hud/PausePanel.h"
#include "hud/SettlementPanel.h"
#include "hud/TimeslipCard.h"
#include "hud/ToastManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Trace.h"
#include "race/TrafficLightsPlane.h"
#include "services/AttributionEvents.h"
#include "services/AudioManager.h"
#include "services/Haptics.h"

namespace {
// A scene without a pause (a test world of a few pieces) simply does not pause.
PausePanel* PauseOf(const eng::Ref<eng::GameObject>& holder) {
    return holder ? holder->GetComponent<PausePanel>() : nullptr;
}
}  // namespace

template <class Panel>
Panel* PlayUI::FindPanel(const eng::Ref<eng::GameObject>& holder, const char* field) {
    // An unset holder and an object without the component end the same way: one report under the
    // field's name and a null result.
    Panel* panel = holder ? holder->GetComponent<Panel>() : nullptr;
    if (!panel) ReportMissing(field);
    return panel;
}

template <class Element>
Element* PlayUI::Require(const eng::Ref<Element>& element, const char* field) {
    // The result may be null, so callers check it or hand it to SetShown, which accepts null.
    if (!element) ReportMissing(field);
    return element.get();
}

void PlayUI::ReportMissing(const std::string& what) {
    // insert().second is true only the first time a name is added, so all the calls that look up
    // "gearGradePanel" share a single log line.
    if (reported_.insert(what).second) eng::Log("PlayUI: " + what + " is not in the scene; its calls are skipped");
}

void PlayUI::SetShown(eng::Component* element, bool shown) {
    if (element) element->Owner().SetActive(shown);
}

void PlayUI::UpdateUI(int curLevel) {
    // The money is read at the moment of the call, so the text shows a later change only after
    // another update. Each text is guarded by itself: without one, the other is still written.
    if (eng::Text* money = Require(coinText, "coinText")) money->text = G::FormatNum(G::dc.GetMoney());
    if (eng::Text* level = Require(levelText, "levelText")) level->text = LEVEL_CAPTION + std::to_string(curLevel);
}

void PlayUI::Start() {
    eng::Button* start = startButton.get();
    if (!start) return;
    // The button stays visible during the guard and only refuses presses. SetStartButton changes
    // visibility alone, so showing the button does not end the guard early.
    start->interactable = false;
    Invoke("ArmStartButton", START_GUARD_SECONDS, [this] {
        // The reference is checked again here because this runs later, when the button may no
        // longer be there.
        if (startButton) startButton->interactable = true;
    });
}

void PlayUI::SetStartButton(bool isTure) { SetShown(Require(startButton, "startButton"), isTure); }

void PlayUI::GameStartUI() { SetStartButton(true); }

void PlayUI::ShowTip(const std::optional<std::string>& v) {
    eng::Text* tip = Require(tipText, "tipText");
    if (!tip) return;
    // With nullopt the previous text comes back; an empty string is still a value and blanks the
    // tip.
    if (v) tip->text = *v;
    SetShown(tip, true);
}

void PlayUI::HideTip() { SetShown(Require(tipText, "tipText"), false); }

void PlayUI::ShowNextButton() { SetShown(Require(nextButton, "nextButton"), true); }

void PlayUI::HideNextButton() { SetShown(Require(nextButton, "nextButton"), false); }

eng::Vec3 PlayUI::CollectMoneyPosition() {
    eng::Image* icon = Require(moneyIcon, "moneyIcon");
    // Without the icon the HUD's own position stands in, so callers get a usable target either
    // way.
    return icon ? icon->Owner().Position() : Owner().Position();
}

void PlayUI::BlowCoinText() {
    eng::Animator* anim = Require(coinTextAnim, "coinTextAnim");
    if (!anim) return;
    if (anim->IsEnabled()) {
        anim->SetTrigger(BLOW);
    } else {
        // Enabling sets no trigger, so BLOW is first set by the next call that finds the animator
        // enabled.
        anim->SetEnabled(true);
    }
}

void PlayUI::InitGradeImages() {
    if (auto* panel = FindPanel<GearGradePanel>(gearGradePanel, "gearGradePanel")) panel->GetGradeImages();
}

void PlayUI::GameStartClick() {
    SetStartButton(false);
    // The gear panel and the lights are looked up separately, so the lights still start when the
    // gear panel is missing.
    if (auto* panel = FindPanel<GearGradePanel>(gearGradePanel, "gearGradePanel")) panel->ShowPanel();
    ShowTrafficLightsPanel();
}

void PlayUI::ShowTrafficLightsPanel() {
    if (auto* lights = FindPanel<TrafficLightsPlane>(trafficLightsPanel, "trafficLightsPanel")) lights->ShowPanel();
}

void PlayUI::SetSpeedText(float value, float travelling) {
    if (auto* panel = FindPanel<GearGradePanel>(gearGradePanel, "gearGradePanel"))
        panel->SetSpeedText(value, travelling);
}

void PlayUI::SetOverHeater(float value, bool isShow) {
    if (auto* panel = FindPanel<GearGradePanel>(gearGradePanel, "gearGradePanel")) panel->SetOverHeater(value, isShow);
}

void PlayUI::HideGradePanel() {
    if (auto* panel = FindPanel<GearGradePanel>(gearGradePanel, "gearGradePanel")) panel->HideGearGradePanel();
}

void PlayUI::ShowProgressUI() {
    if (auto* panel = FindPanel<GearGradePanel>(gearGradePanel, "gearGradePanel")) panel->ShowProgress();
}

void PlayUI::GetNitrogen() {
    if (auto* panel = FindPanel<GearGradePanel>(gearGradePanel, "gearGradePanel")) panel->GetNitrogen();
}

void PlayUI::ShowNitrogenPanel() {
    if (auto* panel = FindPanel<NitrogenPanel>(nitrogenPanel, "nitrogenPanel")) panel->ShowPanel();
}

void PlayUI::HideNitrogenPanel() {
    if (auto* panel = FindPanel<NitrogenPanel>(nitrogenPanel, "nitrogenPanel")) panel->HidePanel();
}

void PlayUI::SetNitrogenText(float value) {
    if (auto* panel = FindPanel<NitrogenPanel>(nitrogenPanel, "nitrogenPanel")) panel->SetNitrogenText(value);
}

void PlayUI::ShowBulletChat(int index) {
    if (auto* popups = FindPanel<BulletChatPanel>(bulletChatPanel, "bulletChatPanel")) popups->CreateBulletChat(index);
}

void PlayUI::ShowSettlementPanel(bool isTrue) {
    SettlementPanel* panel = FindPanel<SettlementPanel>(settlementPanel, "settlementPanel");
    if (isTrue) {
        if (panel) panel->ShowVictroyPanel();
        // The no-thanks button is shown even if the settlement panel itself is missing.
        SetShown(Require(noThanksButton, "noThanksButton"), true);
    } else {
        if (panel) panel->ShowFailPanel();
        // Only a loss hides the gear panel here; a win leaves it as it is.
        HideGradePanel();
    }
    // Without the game flow there is no level to report, so the result panel stays up but no event
    // is sent and no timeslip is made.
    const GameManager* flow = Reach::Flow();
    if (!flow) return;
    const int level = flow->curLevel;
    eng::Trace::Emit("result", {{"won", eng::TraceBool(isTrue)}, {"level", eng::TraceInt(level)}});
    AttributionEvents::SendLevel(isTrue ? G::LEVEL_COMPLETE : G::LEVEL_FAIL, level);
    // This comes last, so the "result" trace event precedes "timeslip".
    ShowTimeslip(isTrue);
}

// Bests go by the level record raced, so a level past the table, which races one drawn from
// it, is timed against that one's bests.
void PlayUI::ShowTimeslip(bool won) {
    TimeslipMeter* meter = TimeslipMeter::OfRace();
    const GameManager* flow = Reach::Flow();
    if (!meter || !flow) return;
    const TimeslipFigures& figures = meter->Figures(won);
    // This is the id of the level record, while the "result" event carries curLevel; past the end
    // of the table the two can differ.
    const int level = flow->CurrentLevelData().id;
    // Only a win offers its times as new bests; a lost race just reads the stored ones for the
    // card.
    const LevelBests bests =
        won ? PersonalBests::Offer(level, figures.raceSeconds, figures.stripSeconds) : PersonalBests::Read(level);
    eng::TraceFields fields{{"level", eng::TraceInt(level)}, {"car", eng::TraceInt(flow->carDate.id)}};
    // The meter's own figures go between the level and car ids and the two new-best flags.
    for (auto& field : figures.Fields()) fields.push_back(std::move(field));
    fields.emplace_back("new_best_race", eng::TraceBool(bests.newRace));
    fields.emplace_back("new_best_strip", eng::TraceBool(bests.newStrip));
    eng::Trace::Emit("timeslip", std::move(fields));
    // The card is looked up directly rather than through FindPanel, so a scene without one logs
    // nothing, and the bests and the trace event are already done by then.
    if (auto* card = timeslipCard ? timeslipCard->GetComponent<TimeslipCard>() : nullptr) card->Show(figures, bests);
}

void PlayUI::PauseRace() {
    if (PausePanel* pause = PauseOf(pausePanel)) pause->Pause();
}

void PlayUI::ResumeRace() {
    if (PausePanel* pause = PauseOf(pausePanel)) pause->Resume();
}

void PlayUI::HoldRaceForSettings(bool held) {
    // This hold is kept apart from the player's pause: closing the settings leaves a race the
    // player paused still paused.
    if (PausePanel* pause = PauseOf(pausePanel)) pause->HoldForSettings(held);
}

void PlayUI::TestFlyMoney() {
    AudioManager::TapIfPresent();
    const int amount = eng::Random::Range(TEST_FLY_MONEY_MIN, TEST_FLY_MONEY_END);
    // The upper bound is excluded, so the amount runs from 50 to 199 and the whole division gives
    // 5 to 19 coins; 199 still flies as 19 coins with the full amount passed along.
    const int count = amount / MONEY_PER_TEST_COIN;
    if (GameManager* flow = Reach::Flow()) flow->FlyCoins(amount, count, Owner().Position());
}

void PlayUI::TestToast() {
    AudioManager::TapIfPresent();
    ToastManager::Show(TEST_TOAST, TEST_TOAST_SECONDS);
}

void PlayUI::TestHapticsFeedback(float intensity) { Haptics::Feedback(intensity); }
