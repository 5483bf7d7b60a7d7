#pragma once
#include <string>

// Shows a short message over the HUD.
// Placeholder: only what the HUD hub calls, until the real one lands.
class ToastManager {
public:
    ToastManager() = delete;
    static void Show(const std::string& /*text*/, float /*duration*/) {}
};
