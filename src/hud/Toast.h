#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

// The toast view: fades in over the HUD, holds its message, fades out and hides itself.
// Reached through ToastManager; it lives on the object "Toast" right under "Canvas".
class Toast : public eng::Component {
public:
    float fadeDuration = 0.2f;  // seconds of each fade; tuned by the scene within 0.1 to 1
    eng::Ref<eng::CanvasGroup> cg;
    eng::Ref<eng::Text> toastText;

    // Shows the view and starts one sequence. A sequence already running goes on beside the
    // new one; whichever hides the view first ends both.
    void ShowToast(const std::string& text, float duration);

    // Fade in, hold for `duration` seconds, fade out, hide.
    eng::Routine showToastCOR(std::string text, float duration);
    // Moves the view's opacity from 0 to 1 (fade-in) or 1 to 0 over `duration` seconds.
    eng::Routine fadeInAndOut(bool fadeIn, float duration);
};
