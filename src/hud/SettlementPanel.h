#pragma once
#include "platform/core/Component.h"

// The race result panel.
// Placeholder: only what the flow controller and the HUD hub call, until the real one lands.
class SettlementPanel : public eng::Component {
public:
    void ShowVictroyPanel() {}
    void ShowFailPanel() {}
};
