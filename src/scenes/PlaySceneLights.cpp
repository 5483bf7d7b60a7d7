#include "scenes/PlaySceneLights.h"

#include <array>
#include <string>

#include "hud/PlayUI.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "race/TrafficLightsPlane.h"
#include "scenes/HudBuilder.h"
#include "scenes/PlayScene.h"

using eng::Vec2;

namespace scenes {
namespace {

// Canvas units; the light hangs under the top bar, above the car, and ends above the feedback
// popups' place (340 units above the middle: a shift at the lights must not hide them).
const Vec2 HOUSING_CENTRE{0.0f, 565.0f};
const Vec2 HOUSING_SIZE{200.0f, 450.0f};
const Vec2 LAMP_SIZE{120.0f};
constexpr float LAMP_PITCH = 135.0f;  // from one lamp's centre to the next
const Vec2 GO_SIZE{440.0f, 250.0f};
constexpr std::array<const char*, 3> LIT_PICTURES{"light_red", "light_yellow", "light_green"};

// Light 1 at the top.
eng::RectLayout Lamp(size_t index) {
    return hud::Centered(Vec2(0.0f, LAMP_PITCH * (1.0f - static_cast<float>(index))), LAMP_SIZE);
}

eng::GameObject* BuildLamps(eng::Scene& scene, eng::GameObject& panel) {
    for (size_t i = 0; i < LIT_PICTURES.size(); ++i)
        hud::AddImage(scene, "lamp_" + std::to_string(i + 1), &panel, Lamp(i), "light_off");
    eng::GameObject* lights = hud::Element(scene, "lights", &panel, hud::Stretch());
    for (size_t i = 0; i < LIT_PICTURES.size(); ++i)
        hud::AddImage(scene, "light_" + std::to_string(i + 1), lights, Lamp(i), LIT_PICTURES[i])
            ->Owner()
            .SetActive(false);
    return lights;
}

}  // namespace

void BuildPlayLights(PlaySceneParts& parts) {
    eng::Scene& scene = parts.scene;
    eng::GameObject* root =
        hud::Element(scene, "TrafficLights", parts.canvas, hud::Centered(HOUSING_CENTRE, HOUSING_SIZE));
    auto* plane = root->AddComponent<TrafficLightsPlane>();
    eng::GameObject* panel = &hud::AddImage(scene, "panel", root, hud::Stretch(), "traffic_housing")->Owner();
    plane->panel = panel;
    plane->lights = BuildLamps(scene, *panel);
    plane->go = &hud::AddImage(scene, "go", panel, hud::Centered(Vec2(0.0f), GO_SIZE), "go_sign")->Owner();
    plane->go->SetActive(false);
    panel->SetActive(false);
    parts.playUI->trafficLightsPanel = root;
}

}  // namespace scenes
