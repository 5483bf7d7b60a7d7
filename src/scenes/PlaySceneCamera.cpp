/*
 * Builds the play scene's camera rig and lays the occluder boxes under a perform path. The main
 * camera hangs below separate shake and pulse nodes, so each can move without overwriting
 * another's pose. BuildPlayCamera needs parts.gameManager to be set and reads the player's
 * position once, to place the rig. AddPerformOccluders is independent of the rig and works only
 * from the path it is given.
 */
#include "scenes/PlaySceneCamera.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "camera/CameraManage.h"
#include "car/Player.h"
#include "flow/GameManager.h"
#include "flow/Names.h"
#include "platform/core/Scene.h"
#include "platform/fx/Camera.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/fx/PostProcessVolume.h"
#include "platform/path/BezierPath.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/PlayScene.h"

using eng::Vec3;

namespace scenes {
namespace {

// Before the start press the camera looks at the car from ahead and to its right; the start
// glide then swings it round to the rest pose beside the car.
const Vec3 OPENING_POSITION{3.2f, 1.7f, 12.5f};
constexpr float FAR_CLIP = 1500.0f;  // the whole strip stays in view from the end camera

// A burst of pale blue sparks blown back from the car at every nitro.
eng::GameObject* BuildShockWave(eng::Scene& scene, eng::GameObject& root) {
    eng::GameObject* wave = scene.CreateObject("shock_wave", &root);
    wave->localPosition = CAR_IN_RIG;
    // Half a turn about the vertical axis faces the wave backwards, since the rig's +Z runs along
    // the race.
    wave->localRotation = eng::Euler(0.0f, 180.0f, 0.0f);
    auto* sparks = wave->AddComponent<eng::ParticleSystem>();
    sparks->looping = false;
    sparks->duration = 1.0f;
    // There is no steady emission: the 60 sparks come from the single burst at time zero.
    sparks->emissionRate = 0.0f;
    sparks->bursts = {eng::ParticleBurst{0.0f, 60}};
    sparks->startSpeed = 14.0f;
    sparks->startLifetime = 0.6f;
    sparks->startSize = 0.35f;
    sparks->startColor = eng::Vec4(0.7f, 0.9f, 1.0f, 0.9f);
    sparks->coneAngle = 70.0f;
    sparks->shapeRadius = 1.0f;
    wave->SetActive(false);
    return wave;
}

eng::GameObject* BuildMainCamera(eng::Scene& scene, eng::GameObject& pulse, CameraManage& manage) {
    eng::GameObject* object = scene.CreateObject("Main Camera", &pulse);
    object->tag = eng::Camera::MAIN_CAMERA_TAG;
    object->localPosition = OPENING_POSITION;
    // The offset to the car is (-3.46, -0.91, -8.26), so the view runs back against the race and
    // slightly down.
    object->localRotation = eng::LookRotation(CAR_IN_RIG - OPENING_POSITION);
    auto* camera = object->AddComponent<eng::Camera>();
    camera->fieldOfView = CameraManage::REST_FIELD_OF_VIEW;
    camera->farClip = FAR_CLIP;
    manage.postProcess = eng::PostProcessProfile::MakeStandard();
    object->AddComponent<eng::PostProcessVolume>(manage.postProcess);
    return object;
}

}  // namespace

void BuildPlayCamera(PlaySceneParts& parts) {
    eng::Scene& scene = parts.scene;
    GameManager& manager = *parts.gameManager;
    eng::GameObject* car = manager.player ? &manager.player->Owner() : nullptr;
    eng::GameObject* root = scene.CreateObject("CameraRig");
    // Subtracting the car's place in the rig makes the car land on it: a car at the origin puts
    // the root at (0.26, -0.79, -4.24).
    root->localPosition = (car ? car->Position() : Vec3(0.0f)) - CAR_IN_RIG;
    auto* manage = root->AddComponent<CameraManage>();
    eng::GameObject* shake = scene.CreateObject("CameraShake", root);
    eng::GameObject* pulse = scene.CreateObject("CameraPulse", shake);
    BuildMainCamera(scene, *pulse, *manage);
    manage->material = std::make_shared<eng::Material>("perform_track");
    manage->carSpace = car && car->ChildCount() > 0 ? car->Child(0) : nullptr;
    manage->shockWavePrefab = BuildShockWave(scene, *root);
    manager.cameraManage = manage;
}

void AddPerformOccluders(eng::BezierPath& path, float width, float thickness, float spacing) {
    const float length = path.Length();
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // values.
    if (!(length > 0.0f) || !(spacing > 0.0f)) return;
    // Rounding up keeps each box no longer than the spacing: 10 m at spacing 4 gives 3 boxes of
    // 3.33 m, centred at 1.67, 5 and 8.33.
    const int count = std::max(1, static_cast<int>(std::ceil(length / spacing)));
    const float step = length / static_cast<float>(count);
    eng::GameObject& owner = path.Owner();
    for (int i = 0; i < count; ++i) {
        const float middle = (static_cast<float>(i) + 0.5f) * step;
        eng::GameObject* box = owner.CreateChild("perform_occluder");
        box->tag = G::PERFORM_PATH;
        // The rotation goes first because the position reads box->Up(). Lowering the centre by
        // half the thickness puts the top face level with the path.
        box->SetRotation(path.RotationAtDistance(middle, eng::EndOfPath::Stop));
        box->SetPosition(path.PointAtDistance(middle, eng::EndOfPath::Stop) - box->Up() * (thickness * 0.5f));
        box->AddComponent<eng::BoxCollider>()->SetSize(Vec3(width, thickness, step));
    }
}

}  // namespace scenes
