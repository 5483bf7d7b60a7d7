#pragma once
#include <map>
#include <string>
#include <vector>

#include "app/EngineServices.h"
#include "app/GameProcess.h"
#include "platform/StoreTempFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

// A headless engine built as the program builds it, on a fresh data folder, with one HUD
// scene: a canvas with a button for each named control, side by side, that counts its clicks.
class HudTestWorld {
public:
    static constexpr double FRAME = 1.0 / 60.0;

    explicit HudTestWorld(const std::vector<std::string>& controls);

    // Shows or hides a control's button (as a panel showing it would).
    void Show(const std::string& control, bool shown);
    int Clicks(const std::string& control) const;
    void Frames(int count);
    // Loads the HUD scene again: new buttons, click counts kept.
    void Reload();

    StoreTempFolder folder;
    app::GameProcess process;
    eng::Engine engine;
    app::GameServices services;

private:
    void Build(eng::Scene& scene);

    std::vector<std::string> controls_;
    std::map<std::string, int> clicks_;
};
