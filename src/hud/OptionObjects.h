#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// Shows some objects and hides others while a switch of the settings panel (AccessOptions) is
// on, the other way while it is off, from the frame the switch is pressed: the colour cues
// that stand beside the HUD's colours.
class OptionObjects : public eng::Component {
public:
    const char* key = nullptr;
    std::vector<eng::Ref<eng::GameObject>> shownWhenOn;
    std::vector<eng::Ref<eng::GameObject>> shownWhenOff;

    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow();
};
