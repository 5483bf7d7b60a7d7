#include "hud/ToastManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

void ToastManager::Show(const std::string& text, float duration) {
    Prepare();
    if (!curToast) {
        eng::Log("ToastManager: no \"Toast\" under \"Canvas\" in this scene: " + text);
        return;
    }
    theToast->SetAsLastSibling();
    curToast->ShowToast(text, duration);
}

void ToastManager::Prepare() {
    // A view whose scene went away reads empty; so does one that was never found.
    if (canvas && curToast) return;
    canvas = eng::Engine::Current().Find(CANVAS_NAME);
    theToast = canvas ? canvas->FindChild(TOAST_NAME) : nullptr;
    curToast = theToast ? theToast->GetComponent<Toast>() : nullptr;
}
