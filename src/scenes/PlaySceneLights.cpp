#include "scenes/PlaySceneLights.h"

#include <array>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "race/TrafficLightsPlane.h"

using eng::Vec2;

namespace scenes {
namespace {

// Canvas units; the light stands in the upper middle of the screen, clear of the top bar and
// the speed gauge.
const Vec2 HOUSING_CENTRE{0.0f, 330.0f};
const Vec2 HOUSING_SIZE{230.0f, 620.0f};
constexpr float LAMP_SIZE = 160.0f;
constexpr float LAMP_PITCH = 190.0f;  // from one lamp's centre to the next
const Vec2 GO_SIZE{440.0f, 250.0f};
constexpr std::array<const char*, 3> LIT_PICTURES{"light_red", "light_yellow", "light_green"};

// An element centred at `centre` from the middle of its parent.
eng::GameObject* Element(eng::GameObject& parent, const std::string& name, Vec2 centre, Vec2 size) {
    eng::GameObject* object = parent.CreateChild(name);
    object->AddComponent<eng::RectTransform>()->SetLayout({.anchoredPosition = centre, .sizeDelta = size});
    return object;
}

eng::GameObject* Picture(eng::GameObject& parent, const std::string& name, const char* picture, Vec2 centre,
                         Vec2 size) {
    eng::GameObject* object = Element(parent, name, centre, size);
    auto* image = object->AddComponent<eng::Image>();
    image->sprite.name = picture;
    image->raycastTarget = false;
    return object;
}

// Light 1 at the top.
Vec2 LampCentre(size_t index) { return Vec2(0.0f, LAMP_PITCH * (1.0f - static_cast<float>(index))); }

eng::GameObject* BuildLamps(eng::GameObject& panel) {
    for (size_t i = 0; i < LIT_PICTURES.size(); ++i)
        Picture(panel, "lamp_" + std::to_string(i + 1), "light_off", LampCentre(i), Vec2(LAMP_SIZE));
    eng::GameObject* lights = Element(panel, "lights", Vec2(0.0f), HOUSING_SIZE);
    for (size_t i = 0; i < LIT_PICTURES.size(); ++i)
        Picture(*lights, "light_" + std::to_string(i + 1), LIT_PICTURES[i], LampCentre(i), Vec2(LAMP_SIZE))
            ->SetActive(false);
    return lights;
}

}  // namespace

TrafficLightsPlane* BuildStartLights(eng::GameObject& hud) {
    eng::GameObject* root = Element(hud, "TrafficLights", HOUSING_CENTRE, HOUSING_SIZE);
    auto* plane = root->AddComponent<TrafficLightsPlane>();
    eng::GameObject* panel = Picture(*root, "panel", "traffic_housing", Vec2(0.0f), HOUSING_SIZE);
    plane->panel = panel;
    plane->lights = BuildLamps(*panel);
    plane->go = Picture(*panel, "go", "go_sign", Vec2(0.0f), GO_SIZE);
    plane->go->SetActive(false);
    panel->SetActive(false);
    return plane;
}

}  // namespace scenes
