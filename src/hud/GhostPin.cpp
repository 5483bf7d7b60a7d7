/*
 * Each frame places the pin along the bar by the ghost's progress, and hides it while there is no
 * ghost or the ghost has no track.
 */
#include "hud/GhostPin.h"

#include "car/Ghost.h"
#include "hud/GearGradePanel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

void GhostPin::LateUpdate() {
    if (!pin) return;
    const bool shown = ghost && ghost->HasTrack();
    // The object is switched only when its state has to change.
    if (pin->Owner().ActiveSelf() != shown) pin->Owner().SetActive(shown);
    const auto* bar = GetComponent<eng::RectTransform>();
    if (!shown || !bar) return;
    const float share = ghost->Progress(GearGradePanel::TRACK_LENGTH);
    pin->SetAnchoredPosition(eng::Vec2(share * GearGradePanel::BAR_USE * bar->Width(), 0.0f));
}
