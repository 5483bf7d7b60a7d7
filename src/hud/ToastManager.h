#pragma once
#include <string>

#include "hud/Toast.h"
#include "platform/core/GameObject.h"

// Shows a short message on the current scene's toast view, from anywhere. The view is looked
// up by name, "Toast" under "Canvas", and the lookup is kept until the scene it came from goes.
class ToastManager {
public:
    static constexpr const char* CANVAS_NAME = "Canvas";
    static constexpr const char* TOAST_NAME = "Toast";

    ToastManager() = delete;

    // Brings the view in front of every sibling and shows `text` for `duration` seconds
    // between its fades. In a scene without a toast view it only logs.
    static void Show(const std::string& text, float duration);
    // Finds the current scene's view when nothing valid is cached.
    static void Prepare();

    static inline eng::Ref<eng::GameObject> canvas;
    static inline eng::Ref<eng::GameObject> theToast;
    static inline eng::Ref<Toast> curToast;
};
