#include <memory>

#include "platform/core/Scene.h"
#include "platform/fx/Atmosphere.h"
#include "platform/fx/DirectionalLight.h"
#include "platform/fx/Material.h"
#include "platform/fx/MeshBuilder.h"
#include "platform/fx/MeshRenderer.h"
#include "scenes/PlayScene.h"
#include "scenes/PropBuilder.h"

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

// The sky behind everything, and the fog that hides the far end of the place in its haze.
void Air(eng::Scene& scene, const content::PlaceContent& place) {
    auto* air = scene.CreateObject("Atmosphere")->AddComponent<eng::Atmosphere>();
    air->zenith = place.zenith;
    air->horizon = place.horizon;
    air->ground = place.below;
    air->fogColor = place.fogColour;
    air->fogStart = place.fogFrom;
    air->fogEnd = place.fogTo;
}

// The start line is at the origin and the race runs along +Z; the ground reaches well past
// the longest strip and the run-out.
void Ground(eng::Scene& scene, const content::PlaceContent& place) {
    eng::GameObject* object = scene.CreateObject("Ground");
    object->localPosition = place.groundCentre;
    auto mesh = std::make_shared<const eng::Mesh>(eng::MeshBuilder::Plane(place.groundSize, place.groundSubdivisions));
    object->AddComponent<eng::MeshRenderer>(mesh, std::make_shared<eng::Material>("ground", place.groundColour));
}

// Whatever else stands about the place, under one root (none when there is nothing).
void Scenery(eng::Scene& scene, const content::PlaceContent& place) {
    if (place.scenery.empty()) return;
    PropBuilder props(place.materials);
    props.BuildAll(*scene.CreateObject("Scenery"), place.scenery);
}

}  // namespace

void BuildPlayWorld(PlaySceneParts& parts) {
    const content::PlaceContent& place = parts.Place();
    Air(parts.scene, place);
    Sun(parts.scene, place);
    Ground(parts.scene, place);
    Scenery(parts.scene, place);
}

}  // namespace scenes
