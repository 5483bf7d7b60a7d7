#pragma once
#include "platform/core/Component.h"

// The settings panel.
// Placeholder: only what the flow controller and the HUD hub call, until the real one lands.
class SettingsUI : public eng::Component {
public:
    void Show() {}
};
