#include <memory>

#include "platform/core/Scene.h"
#include "platform/fx/DirectionalLight.h"
#include "platform/fx/Material.h"
#include "platform/fx/MeshBuilder.h"
#include "platform/fx/MeshRenderer.h"
#include "scenes/PlayScene.h"

namespace scenes {
namespace {

// The start line is at the origin and the race runs along +Z; the ground reaches well past
// the longest strip and the run-out.
const eng::Vec2 GROUND_SIZE{400.0f, 3000.0f};
const eng::Vec3 GROUND_CENTRE{0.0f, 0.0f, 1200.0f};
const eng::Vec4 GROUND_COLOUR{0.36f, 0.52f, 0.30f, 1.0f};
const eng::Vec3 SUN_ANGLES{50.0f, -30.0f, 0.0f};

void Sun(eng::Scene& scene) {
    eng::GameObject* object = scene.CreateObject("Directional Light");
    object->localRotation = eng::Euler(SUN_ANGLES);
    object->AddComponent<eng::DirectionalLight>();
}

void Ground(eng::Scene& scene) {
    eng::GameObject* object = scene.CreateObject("Ground");
    object->localPosition = GROUND_CENTRE;
    auto mesh = std::make_shared<const eng::Mesh>(eng::MeshBuilder::Plane(GROUND_SIZE, 8));
    object->AddComponent<eng::MeshRenderer>(mesh, std::make_shared<eng::Material>("ground", GROUND_COLOUR));
}

}  // namespace

void BuildPlayWorld(PlaySceneParts& parts) {
    Sun(parts.scene);
    Ground(parts.scene);
}

}  // namespace scenes
