#pragma once
#include <string>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiInputModule.h"

namespace eng::test {

// An engine with the pointer services, a scripted source and one canvas on a 1080 x 1920
// screen, where one canvas unit is one pixel and y is flipped: canvas (x, y) is screen
// (x, 1920 - y).
struct UiTestScene {
    static constexpr double FRAME = 1.0 / 60.0;

    Engine engine;
    Input& input = engine.EmplaceService<Input>();
    UiInputModule& ui = engine.EmplaceService<UiInputModule>(input);
    ScriptedInputSource& script = input.EmplaceSource<ScriptedInputSource>();
    Canvas* canvas = nullptr;

    UiTestScene() {
        engine.RegisterScene("ui", [](Scene& scene) { scene.CreateObject("Canvas")->AddComponent<Canvas>(); });
        engine.LoadSceneNow("ui");
        canvas = engine.Find("Canvas")->GetComponent<Canvas>();
    }

    GameObject& Root() const { return canvas->Owner(); }

    // A fixed-size element centred on a canvas point.
    static RectLayout At(Vec2 canvasCentre, Vec2 size = Vec2(200.0f)) {
        return RectLayout{Vec2(0.0f), Vec2(0.0f), Vec2(0.5f), canvasCentre, size};
    }

    GameObject* AddImage(GameObject& parent, const std::string& name, const RectLayout& layout) const {
        GameObject* object = parent.CreateChild(name);
        object->AddComponent<RectTransform>()->SetLayout(layout);
        object->AddComponent<Image>();
        return object;
    }

    Button* AddButton(GameObject& parent, const std::string& controlName, const RectLayout& layout) const {
        Button* button = AddImage(parent, controlName, layout)->AddComponent<Button>();
        button->controlName = controlName;
        return button;
    }

    // Game time of the next frame, for scheduling what it should see.
    double Next() { return engine.Clock().time + FRAME; }
    void Frame() { engine.Frame(FRAME); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    static Vec2 Screen(Vec2 canvasPoint) { return Vec2(canvasPoint.x, 1920.0f - canvasPoint.y); }
};

}  // namespace eng::test
