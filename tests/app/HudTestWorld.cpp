/*
 * Builds a scene of plain buttons that count their clicks, so a test can see what an input source
 * pressed. The constructor registers Build as the scene's maker and loads the scene at once; each
 * later load runs Build again. The counts live in this object and not in the scene, so they
 * outlast the buttons.
 */
#include "app/HudTestWorld.h"

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {
constexpr const char* SCENE = "hud";
constexpr int PER_ROW = 8;
// More than the 100 of a button's width, so neighbours stay 30 apart and a tap at one centre
// cannot reach another.
constexpr float SPACING = 130.0f;
}  // namespace

// The services need the folder and the engine, so both must be declared before them in the class.
HudTestWorld::HudTestWorld(const std::vector<std::string>& controls)
    : services(app::BuildEngineServices(engine, app::RunConfig{true, (folder.Path() / "data").string()})),
      controls_(controls) {
    engine.RegisterScene(SCENE, [this](eng::Scene& scene) { Build(scene); });
    engine.LoadSceneNow(SCENE);
}

void HudTestWorld::Build(eng::Scene& scene) {
    eng::GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    for (size_t i = 0; i < controls_.size(); ++i) {
        const std::string& name = controls_[i];
        eng::GameObject* object = canvas->CreateChild(name);
        // Fills rows of eight from the left. Index 9 is column 1 of row 1, with its centre at
        // (230, 330).
        const eng::Vec2 centre(100.0f + SPACING * static_cast<float>(i % PER_ROW),
                               200.0f + SPACING * static_cast<float>(i / PER_ROW));
        object->AddComponent<eng::RectTransform>()->SetLayout(
            eng::RectLayout{eng::Vec2(0.0f), eng::Vec2(0.0f), eng::Vec2(0.5f), centre, eng::Vec2(100.0f)});
        object->AddComponent<eng::Image>();
        auto* button = object->AddComponent<eng::Button>();
        button->controlName = name;
        // The name is captured by value, so the listener owns its key. The first click creates the
        // entry at 0 and then raises it to 1.
        button->AddListener([this, name] { ++clicks_[name]; });
    }
}

void HudTestWorld::Show(const std::string& control, bool shown) {
    // The control must be one of the names given to the constructor, and the scene must be loaded.
    engine.Find("Canvas")->FindChild(control)->SetActive(shown);
}

int HudTestWorld::Clicks(const std::string& control) const {
    const auto found = clicks_.find(control);
    // A button that was never clicked has no entry and counts as 0.
    return found == clicks_.end() ? 0 : found->second;
}

void HudTestWorld::Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(FRAME);
}

// The frame after the request lets the new scene come up before the caller goes on. Earlier Show
// calls are lost, as Build makes new buttons and hides none.
void HudTestWorld::Reload() {
    engine.LoadScene(SCENE);
    engine.Frame(FRAME);
}
