#include "hud/RockerPanel.h"

namespace eng {

void RockerPanel::Start() { radius = 0.5f * rockerBg->Width(); }

void RockerPanel::SetRcokerPanel(bool isTrue) {
    Owner().SetActive(true);
    panel->SetActive(isTrue);
}

void RockerPanel::SetRockerBgPos(Vec2 pos) { rockerBg->SetAnchoredPosition(pos - Vec2(radius, radius)); }

void RockerPanel::SetRockerPos(Vec2 pos) {
    rocker->SetAnchoredPosition(pos);
    LimitKnob();
}

void RockerPanel::LimitKnob() {
    const Vec2 knob = rocker->AnchoredPosition();
    const float distance = glm::length(knob);
    if (distance < radius) return;
    // A knob at the centre has no direction (possible while the radius is still 0): it stays.
    const Vec2 direction = distance > 0.0f ? knob / distance : Vec2(0.0f);
    rocker->SetAnchoredPosition(direction * KNOB_LIMIT);
}

}  // namespace eng
