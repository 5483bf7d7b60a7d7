#pragma once
#include "platform/core/Component.h"

// The gear shift panel with its gauges.
// Placeholder: only what the flow controller and the HUD hub call, until the real one lands.
class GearGradePanel : public eng::Component {
public:
    void ShowPanel() {}
    void GetGradeImages() {}
    void SetSpeedText(float /*value*/) {}
    void SetOverHeater(float /*value*/, bool /*isShow*/) {}
    void HideGearGradePanel() {}
    void ShowProgress() {}
    void GetNitrogen() {}
};
