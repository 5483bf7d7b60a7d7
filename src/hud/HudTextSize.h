#pragma once
#include "platform/core/Component.h"

// On the HUD's canvas: draws every text of it larger while "LargeText" is on (AccessOptions),
// from the frame the switch is pressed.
class HudTextSize : public eng::Component {
public:
    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow();
};
