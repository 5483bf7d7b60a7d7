#include "scenes/PlaySceneCar.h"

#include <array>
#include <map>
#include <string>

#include "car/PathFollower.h"
#include "car/Player.h"
#include "car/PlayerMove.h"
#include "car/TimeslipMeter.h"
#include "car/Wheel.h"
#include "flow/GameManager.h"
#include "flow/Names.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/fx/MeshBuilder.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CarPhysics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "scenes/CarModel.h"
#include "scenes/PlayScene.h"
#include "scenes/PlaySceneTrack.h"
#include "scenes/PropBuilder.h"
#include "scenes/SceneShapes.h"

namespace scenes {
namespace {
using content::CarLook;
using content::PlayerCarContent;
using eng::Vec3;

eng::CarPhysicsSettings SettingsOf(const PlayerCarContent& car) { return eng::CarPhysicsSettings{.mass = car.mass}; }

// "car_drift" and the pivot's other clips: its player waits switched off until the path-end
// routine hands the body over to it.
void AddPivotClips(eng::GameObject& pivot, const PlayerCarContent& car) {
    auto* animator = pivot.AddComponent<eng::Animator>();
    for (const content::ClipLook& clip : car.pivotClips) animator->AddClip(ClipOf(clip));
    animator->SetEnabled(false);
}

eng::GameObject* AddBody(eng::GameObject& car, const PlayerCarContent& content, const CarLook& look, PropBuilder& props,
                         float rideHeight) {
    eng::GameObject* pivot = car.CreateChild("BodyPivot");
    AddPivotClips(*pivot, content);
    eng::GameObject* model = pivot->CreateChild("BodyModel");
    auto* animator = model->AddComponent<eng::Animator>();
    for (const content::ClipLook& clip : content.bodyClips) animator->AddClip(ClipOf(clip));
    // The car's origin, its centre of mass, rides RideHeight above the road.
    BuildCarBody(*model, look, props, -rideHeight);
    return pivot;
}

// The drive component on each physics wheel, turning the visible wheel of the look's place.
// The visible wheels hang on the body pivot rather than on their mounts, so they stay under the
// body when the pivot swings the car out at the path end.
void DressWheels(PlayerMove& move, const eng::CarPhysicsParts& physics, eng::GameObject& pivot, const CarLook& look,
                 PropBuilder& props, float rideHeight) {
    const std::array<eng::Ref<Wheel>*, 4> slots{&move.wheelFLCollider, &move.wheelFRCollider, &move.wheelBLCollider,
                                                &move.wheelBRCollider};
    const std::vector<eng::GameObject*> models = BuildCarWheels(pivot, look, props, -rideHeight);
    for (size_t i = 0; i < slots.size(); ++i) {
        auto* wheel = physics.wheels[i]->Owner().AddComponent<Wheel>();
        wheel->wheel = models[i];
        *slots[i] = wheel;
    }
}

// The car's effects, behind, on and around it (the car faces +Z), by the names the car
// controller knows them by.
void AddEffects(eng::GameObject& car, Player& player, const PlayerCarContent& content, PropBuilder& props,
                float rideHeight) {
    std::map<std::string, eng::GameObject*> made;
    for (const content::CarEffectLook& effect : content.effects)
        made.emplace(effect.prop.name, &props.Build(car, effect.prop, effect.fromRoad ? -rideHeight : 0.0f));
    player.bomb = made.at("Bomb");
    player.tailFx = made.at("TailFx");
    player.tailFx1 = made.at("TailFx1");
    player.tailFx2 = made.at("TailFx2");
    player.hoodFx = made.at("HoodFx");
    player.lightFx = made.at("LightFx");
    player.confettiFx = made.at("ConfettiFx");
    player.dustParent = made.at("DustParent");
    player.wheelDust = made.at("WheelDust");
    player.pathDust = made.at("PathDust");
    player.dustStorm = made.at("DustStorm")->GetComponent<eng::ParticleSystem>();
    player.windLineFxSystem = made.at("WindLines")->GetComponent<eng::ParticleSystem>();
}

// Two dark strips of rubber on the road behind the car; copies stay where they are laid.
eng::GameObject* AddWheelPrint(eng::Scene& scene, const eng::GameObject& car, const PlayerCarContent& content,
                               const eng::CarPhysicsSettings& settings) {
    eng::GameObject* print = scene.CreateObject("WheelPrint");
    print->localPosition = Vec3(car.Position().x, 0.0f, car.Position().z);
    const float x = 0.5f * settings.track;
    const auto rubber = Paint("WheelPrint", content.printColour);
    for (float side : {-x, x})
        AddShape(*print, side < 0 ? "Left" : "Right", eng::MeshBuilder::Plane(content.printSize), rubber,
                 Vec3(side, content.printHeight, -0.5f * settings.wheelBase - content.printBehind));
    print->SetActive(false);
    return print;
}

// The box left on while the car rides a path (the chassis, the first collider, is switched
// off then): the markers see the car through it, and the chase camera's occlusion ray, aimed
// at the car's origin, must meet it before anything beyond the car.
void AddCarColliders(eng::GameObject& car, const PlayerCarContent& content, float rideHeight) {
    auto* cabin = car.AddComponent<eng::BoxCollider>();
    cabin->SetCenter(content.cabinCentre - Vec3(0.0f, rideHeight, 0.0f));
    cabin->SetSize(content.cabinSize);
}
}  // namespace

void BuildPlayCar(PlaySceneParts& parts) {
    const content::CarsContent& cars = parts.Content().cars;
    const PlayerCarContent& content = cars.player;
    const CarLook& look = cars.LookFor(parts.Race().car.name, content.look);
    const eng::CarPhysicsSettings settings = SettingsOf(content);
    const float rideHeight = settings.RideHeight();
    PropBuilder props(look.materials);
    // The carrier stays on the line while the car drives; the road is under its origin.
    eng::GameObject* carrier = parts.scene.CreateObject("PlayerCarrier");
    carrier->localPosition = Vec3(parts.Content().strip.PlayerLaneX(), 0.0f, 0.0f);
    carrier->AddComponent<PathFollower>();
    eng::GameObject* car = carrier->CreateChild("PlayerCar");
    car->tag = G::PLAYER;
    car->localPosition = Vec3(0.0f, rideHeight, -0.5f * settings.bodySize.z);
    // The body pivot must be the car's first child.
    eng::GameObject* pivot = AddBody(*car, content, look, props, rideHeight);
    const eng::CarPhysicsParts physics = eng::BuildCarPhysics(*car, settings);
    physics.body->SetDrag(content.drag);
    AddCarColliders(*car, content, rideHeight);
    auto* player = car->AddComponent<Player>();
    player->track_1_end = parts.scene.Find(PlaySceneTrack::STRIP_END);
    auto* move = car->AddComponent<PlayerMove>();
    move->force = content.force;
    car->AddComponent<TimeslipMeter>();
    DressWheels(*move, physics, *pivot, look, props, rideHeight);
    AddEffects(*car, *player, content, props, rideHeight);
    player->wheelPrint = AddWheelPrint(parts.scene, *car, content, settings);
    if (parts.gameManager) parts.gameManager->player = player;
    parts.playerPaint = look.Paint();
}

}  // namespace scenes
