/*
 * Runs a toast as one coroutine that awaits the fade-in, the hold and the fade-out in turn, then
 * switches the owner off.
 */
#include "hud/Toast.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void Toast::ShowToast(const std::string& text, float duration) {
    Owner().SetActive(true);
    StartRoutine(showToastCOR(text, duration));
}

// Takes the text by value because the coroutine can outlive the caller's string.
eng::Routine Toast::showToastCOR(std::string text, float duration) {
    const eng::Vec4 orginalColor = toastText->Color();
    toastText->text = std::move(text);
    co_await fadeInAndOut(true, fadeDuration);
    float counter = 0.0f;
    while (counter < duration) {
        counter += eng::Time::DeltaTime();
        co_await eng::Wait::NextFrame();
    }
    co_await fadeInAndOut(false, fadeDuration);
    toastText->SetColor(orginalColor);
    Owner().SetActive(false);
}

eng::Routine Toast::fadeInAndOut(bool fadeIn, float duration) {
    const float a = fadeIn ? 0.0f : 1.0f;
    const float b = fadeIn ? 1.0f : 0.0f;
    float counter = 0.0f;
    while (counter < duration) {
        // Time is added before the opacity is set, so the last step can pass the end: a 0.25 s
        // frame in a 0.2 s fade gives a ratio of 1.25.
        counter += eng::Time::DeltaTime();
        cg->SetAlpha(eng::LerpFloat(a, b, counter / duration));
        co_await eng::Wait::NextFrame();
    }
    // Lands on the end value even when the fade has no length.
    cg->SetAlpha(b);
}
