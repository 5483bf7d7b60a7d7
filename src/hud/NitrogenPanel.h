#pragma once
#include "platform/core/Component.h"

// The nitro panel of the perform stretch.
// Placeholder: only what the flow controller and the HUD hub call, until the real one lands.
class NitrogenPanel : public eng::Component {
public:
    void ShowPanel() {}
    void HidePanel() {}
    void SetNitrogenText(float /*value*/) {}
};
