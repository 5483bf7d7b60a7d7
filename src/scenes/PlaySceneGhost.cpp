#include "scenes/PlaySceneGhost.h"

#include <memory>

#include "car/Ghost.h"
#include "car/GhostTrack.h"
#include "car/Player.h"
#include "flow/GameManager.h"
#include "hud/GearGradePanel.h"
#include "hud/GhostPin.h"
#include "hud/PlayUI.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/fx/Material.h"
#include "platform/fx/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace scenes {
namespace {

constexpr eng::Vec4 PIN_PAINT{0.92f, 0.95f, 1.0f, 0.6f};
// The ghost's paint goes half way to a pale blue, so it reads as a ghost beside the car itself.
constexpr eng::Vec3 GHOST_TINT{0.75f, 0.9f, 1.0f};
constexpr float TINTED = 0.5f;
constexpr float PIN_OPACITY = 0.6f;

// Each surface a material of its own, pale and see-through, so the car's own stay as they are.
void SeeThrough(eng::GameObject& body) {
    for (eng::MeshRenderer* renderer : body.GetComponentsInChildren<eng::MeshRenderer>(true)) {
        if (!renderer->material) continue;
        auto glass = std::make_shared<eng::Material>(*renderer->material);
        glass->color = eng::Vec4(glm::mix(eng::Vec3(glass->color), GHOST_TINT, TINTED), glass->color.w);
        glass->SetFloat(eng::Material::ALPHA, Ghost::OPACITY);
        glass->transparent = true;
        renderer->material = glass;
    }
    // The copy stands as the ghost's poses put it: none of the car's clips play on it.
    for (eng::Animator* animator : body.GetComponentsInChildren<eng::Animator>(true)) animator->SetEnabled(false);
}

Ghost& BuildGhostCar(eng::Scene& scene, eng::GameObject& car) {
    eng::GameObject* root = scene.CreateObject("Ghost");
    auto* ghost = root->AddComponent<Ghost>();
    eng::GameObject* body = eng::Instantiate(*car.Child(0), root);
    body->name = "GhostBody";
    SeeThrough(*body);
    body->SetActive(false);
    ghost->body = body;
    return *ghost;
}

// A pale, see-through copy of the player's pin.
void BuildGhostPin(const PlaySceneParts& parts, Ghost& ghost) {
    const auto* panel =
        parts.playUI->gearGradePanel ? parts.playUI->gearGradePanel->GetComponent<GearGradePanel>() : nullptr;
    if (!panel || !panel->progress || !panel->progress->Owner().Parent()) return;
    eng::GameObject& bar = *panel->progress->Owner().Parent();
    eng::GameObject* pin = eng::Instantiate(panel->progress->Owner(), &bar);
    pin->name = "GhostPin";
    for (eng::Image* picture : pin->GetComponentsInChildren<eng::Image>(true)) {
        eng::Vec4 color = picture->Color();
        color.w *= PIN_OPACITY;
        picture->SetColor(picture->Owner().name == "Paint" ? PIN_PAINT : color);
    }
    pin->SetActive(false);
    // Under the player's own pin where the two meet.
    panel->progress->Owner().SetAsLastSibling();
    auto* ghostPin = bar.AddComponent<GhostPin>();
    ghostPin->pin = pin->GetComponent<eng::RectTransform>();
    ghostPin->ghost = &ghost;
}

}  // namespace

void BuildPlayGhost(PlaySceneParts& parts) {
    Player* player = parts.gameManager ? parts.gameManager->player.get() : nullptr;
    if (!player) return;
    player->Owner().AddComponent<GhostTrack>();
    Ghost& ghost = BuildGhostCar(parts.scene, player->Owner());
    if (parts.playUI) BuildGhostPin(parts, ghost);
}

}  // namespace scenes
