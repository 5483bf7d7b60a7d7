#include <memory>

#include "platform/core/Scene.h"
#include "platform/fx/DirectionalLight.h"
#include "platform/fx/Material.h"
#include "platform/fx/MeshBuilder.h"
#include "platform/fx/MeshRenderer.h"
#include "scenes/PlayScene.h"

namespace scenes {
namespace {

void Sun(eng::Scene& scene, const content::PlaceContent& place) {
    eng::GameObject* object = scene.CreateObject("Directional Light");
    object->localRotation = eng::Euler(place.sunTurn);
    auto* sun = object->AddComponent<eng::DirectionalLight>();
    sun->color = place.sunColour;
    sun->intensity = place.sunIntensity;
    sun->ambientColor = place.ambient;
}

// The start line is at the origin and the race runs along +Z; the ground reaches well past
// the longest strip and the run-out.
void Ground(eng::Scene& scene, const content::PlaceContent& place) {
    eng::GameObject* object = scene.CreateObject("Ground");
    object->localPosition = place.groundCentre;
    auto mesh = std::make_shared<const eng::Mesh>(eng::MeshBuilder::Plane(place.groundSize, place.groundSubdivisions));
    object->AddComponent<eng::MeshRenderer>(mesh, std::make_shared<eng::Material>("ground", place.groundColour));
}

}  // namespace

void BuildPlayWorld(PlaySceneParts& parts) {
    Sun(parts.scene, parts.Content().place);
    Ground(parts.scene, parts.Content().place);
}

}  // namespace scenes
