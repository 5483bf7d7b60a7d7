/*
 * Switches on the shared frame and backdrop, then the content for a win or a loss, and reports the
 * outcome to the trace and the race cues. A loss also starts the countdown routine, which ends in
 * a level reload.
 */
#include "hud/SettlementPanel.h"

#include <string>

#include "flow/GameManager.h"
#include "flow/Reach.h"
#include "platform/core/Trace.h"
#include "platform/ui/Text.h"
#include "services/RaceCues.h"

void SettlementPanel::ShowPanel() {
    Owner().SetActive(true);
    if (panel) panel->SetActive(true);
    if (bg) bg->SetActive(true);
}

void SettlementPanel::ShowVictroyPanel() { ShowContent(victroyPanel.get(), true); }

void SettlementPanel::ShowFailPanel() {
    ShowContent(failPanel.get(), false);
    StartRoutine(TimeText(), "TimeText");
}

void SettlementPanel::ShowContent(eng::GameObject* content, bool won) {
    ShowPanel();
    if (content) content->SetActive(true);
    eng::Trace::Emit("panel", {{"name", eng::TraceText(won ? "victory" : "fail")}, {"shown", eng::TraceBool(true)}});
    RaceCues::Result(won);
}

eng::Routine SettlementPanel::TimeText() {
    // 0 stays up for its own second, so the reload comes after ten waits, not nine.
    for (int i = COUNTDOWN_FROM; i >= 0; --i) {
        if (timeText) timeText->text = std::to_string(i);
        co_await eng::Wait::Seconds(1.0);
    }
    if (GameManager* flow = Reach::Flow()) flow->ReloadLevel();
}
