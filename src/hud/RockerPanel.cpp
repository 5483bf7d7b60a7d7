#include "hud/RockerPanel.h"

void RockerPanel::Start() { radius = 0.5f * rockerBg->Width(); }

void RockerPanel::SetRcokerPanel(bool isTrue) {
    Owner().SetActive(true);
    panel->SetActive(isTrue);
}

void RockerPanel::SetRockerBgPos(eng::Vec2 pos) { rockerBg->SetAnchoredPosition(pos - eng::Vec2(radius, radius)); }

void RockerPanel::SetRockerPos(eng::Vec2 pos) {
    rocker->SetAnchoredPosition(pos);
    LimitKnob();
}

void RockerPanel::LimitKnob() {
    const eng::Vec2 knob = rocker->AnchoredPosition();
    const float distance = glm::length(knob);
    if (distance < radius) return;
    // A knob at the centre has no direction (possible while the radius is still 0): it stays.
    const eng::Vec2 direction = distance > 0.0f ? knob / distance : eng::Vec2(0.0f);
    rocker->SetAnchoredPosition(direction * KNOB_LIMIT);
}
