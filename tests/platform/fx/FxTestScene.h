#pragma once
#include "platform/core/Engine.h"

// An engine with an empty scene loaded, for tests that build their objects directly.
struct FxTestScene {
    static constexpr double FRAME = 1.0 / 60.0;

    FxTestScene() {
        engine.RegisterScene("Test", [](eng::Scene&) {});
        engine.LoadSceneNow("Test");
    }
    eng::GameObject* Create(const std::string& name) { return engine.ActiveScene().CreateObject(name); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(FRAME);
    }

    eng::Engine engine;
};
