#pragma once
#include "platform/core/Component.h"

namespace eng {
class Button;
}

// A plain result screen with a retry and a continue button, shown by the flow controller's
// ShowResult. The scene binds both buttons; the code only keeps them.
class ResultUI : public eng::Component {
public:
    eng::Ref<eng::Button> retryButton;
    eng::Ref<eng::Button> continueButton;

    void ShowResult();
    // The retry button: a tap sound, then the same level again.
    void Retry();
};
