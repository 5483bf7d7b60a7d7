#pragma once
#include "platform/core/Component.h"

// The simple result screen with its retry button.
// Placeholder: only what the flow controller and the HUD hub call, until the real one lands.
class ResultUI : public eng::Component {
public:
    void ShowResult() {}
};
