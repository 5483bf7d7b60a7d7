#include "scenes/PlaySceneCar.h"

#include <array>
#include <string>

#include "car/PathFollower.h"
#include "car/Player.h"
#include "car/PlayerMove.h"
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
#include "scenes/PlayScene.h"
#include "scenes/PlaySceneTrack.h"
#include "scenes/SceneShapes.h"

namespace scenes {
namespace {
using eng::Vec3;
using eng::Vec4;
using eng::MeshBuilder::Box;

const eng::CarPhysicsSettings SETTINGS{.mass = PlaySceneCar::MASS};
// The cabin box, its centre given above the road: it spans the upper body and the cabin's
// lower half, so it holds the car's origin (RideHeight above the road).
const Vec3 CABIN_COLLIDER_ABOVE_ROAD{0.0f, 0.7f, -0.3f};
const Vec3 CABIN_COLLIDER_SIZE{1.4f, 0.5f, 2.0f};
constexpr float WHEEL_WIDTH = 0.3f;
const Vec4 PAINT{1.0f, 0.32f, 0.05f, 1.0f};  // bright orange

// The body model: body, cabin, windows, nose, spoiler and lights, around the car's origin
// (its centre of mass, RideHeight above the road).
void AddBodyShapes(eng::GameObject& model) {
    const float floor = 0.2f - SETTINGS.RideHeight();  // underside 20 cm above the road
    const auto paint = Paint("CarPaint", PAINT);
    const auto glass = Paint("CarGlass", Vec4(0.15f, 0.22f, 0.32f, 1.0f));
    const auto trim = Paint("CarTrim", Vec4(0.08f, 0.08f, 0.09f, 1.0f));
    AddShape(model, "Body", Box(Vec3(1.8f, 0.5f, 3.6f)), paint, Vec3(0.0f, floor + 0.25f, -0.3f));
    eng::GameObject* nose = AddShape(model, "Nose", eng::MeshBuilder::Wedge(Vec3(1.8f, 0.35f, 0.6f)), paint,
                                     Vec3(0.0f, floor + 0.15f, 1.8f));
    nose->localRotation = eng::Euler(0.0f, 180.0f, 0.0f);  // sloping down to the front
    AddShape(model, "Cabin", Box(Vec3(1.5f, 0.45f, 1.6f)), paint, Vec3(0.0f, floor + 0.72f, -0.5f));
    eng::GameObject* windscreen = AddShape(model, "Windscreen", eng::MeshBuilder::Wedge(Vec3(1.45f, 0.44f, 0.6f)),
                                           glass, Vec3(0.0f, floor + 0.5f, 0.6f));
    windscreen->localRotation = eng::Euler(0.0f, 180.0f, 0.0f);
    AddShape(model, "SideWindows", Box(Vec3(1.52f, 0.25f, 1.3f)), glass, Vec3(0.0f, floor + 0.78f, -0.45f));
    AddShape(model, "SpoilerStruts", Box(Vec3(1.0f, 0.3f, 0.1f)), trim, Vec3(0.0f, floor + 0.65f, -1.95f));
    AddShape(model, "SpoilerWing", Box(Vec3(1.9f, 0.06f, 0.45f)), paint, Vec3(0.0f, floor + 0.82f, -2.0f));
    const auto headlight = Paint("Headlight", Vec4(1.0f, 0.97f, 0.8f, 1.0f));
    const auto taillight = Paint("Taillight", Vec4(0.9f, 0.05f, 0.05f, 1.0f));
    for (float x : {-0.65f, 0.65f}) {
        AddShape(model, x < 0 ? "HeadlightL" : "HeadlightR", Box(Vec3(0.35f, 0.12f, 0.05f)), headlight,
                 Vec3(x, floor + 0.35f, 2.1f));
        AddShape(model, x < 0 ? "TaillightL" : "TaillightR", Box(Vec3(0.4f, 0.1f, 0.05f)), taillight,
                 Vec3(x, floor + 0.42f, -2.11f));
    }
}

eng::AnimationTrack Track(eng::AnimatedProperty property, std::vector<eng::Keyframe> keys) {
    return {"", property, std::move(keys)};
}

// "car_run": a light bob on the springs; "car_explotion": thrown up, tumbling, swelling and
// settling smaller, holding the wreck's pose.
void AddBodyClips(eng::Animator& animator) {
    using P = eng::AnimatedProperty;
    animator.AddClip({"car_run", true, "",
                      {Track(P::LocalPosition, {{0.0f, Vec3(0)}, {0.18f, Vec3(0, 0.025f, 0)}, {0.36f, Vec3(0)}}),
                       Track(P::LocalRotation, {{0.0f, Vec3(0)}, {0.18f, Vec3(-0.6f, 0, 0)}, {0.36f, Vec3(0)}})}});
    animator.AddClip(
        {"car_explotion", false, "",
         {Track(P::LocalPosition, {{0.0f, Vec3(0)}, {0.45f, Vec3(0, 2.8f, 0.6f)}, {1.1f, Vec3(0.4f, 0.3f, 1.2f)}}),
          Track(P::LocalRotation, {{0.0f, Vec3(0)}, {0.45f, Vec3(-40, 60, 150)}, {1.1f, Vec3(-8, 110, 185)}}),
          Track(P::LocalScale, {{0.0f, Vec3(1)}, {0.15f, Vec3(1.2f)}, {1.1f, Vec3(0.92f)}})}});
    // "car_Landing": the body dips on its springs as the car touches down past the path end.
    animator.AddClip({"car_Landing", false, "",
                      {Track(P::LocalPosition, {{0.0f, Vec3(0)}, {0.12f, Vec3(0, -0.12f, 0)}, {0.3f, Vec3(0, 0.04f, 0)},
                                                {0.45f, Vec3(0)}}),
                       Track(P::LocalRotation, {{0.0f, Vec3(0)}, {0.12f, Vec3(3.0f, 0, 0)}, {0.45f, Vec3(0)}})}});
}

// "car_drift" on the body pivot: the car slides on and swings its tail out to a stop.
void AddDriftClip(eng::GameObject& pivot) {
    using P = eng::AnimatedProperty;
    auto* animator = pivot.AddComponent<eng::Animator>();
    animator->AddClip({"car_drift", false, "",
                       {Track(P::LocalPosition, {{0.0f, Vec3(0)}, {0.7f, Vec3(0.9f, 0, 3.2f)}, {1.35f, Vec3(1.3f, 0, 4.0f)}}),
                        Track(P::LocalRotation, {{0.0f, Vec3(0)}, {0.7f, Vec3(0, 48.0f, 0)}, {1.35f, Vec3(0, 38.0f, 0)}})}});
    animator->SetEnabled(false);  // the path-end routine hands the body over to it
}

eng::GameObject* AddBody(eng::GameObject& car) {
    eng::GameObject* pivot = car.CreateChild("BodyPivot");
    AddDriftClip(*pivot);
    eng::GameObject* model = pivot->CreateChild("BodyModel");
    AddBodyClips(*model->AddComponent<eng::Animator>());
    AddBodyShapes(*model);
    return pivot;
}

// The drive component, and the visible wheel where the settled wheel's centre is. The visible
// wheel hangs on the body pivot rather than on its mount, so it stays under the body when the
// pivot swings the car out at the path end.
Wheel* DressWheel(eng::WheelCollider& collider, eng::GameObject& pivot, const eng::MaterialHandle& rubber) {
    eng::GameObject& mount = collider.Owner();
    auto* wheel = mount.AddComponent<Wheel>();
    const float drop = SETTINGS.RideHeight() - SETTINGS.wheelRadius;
    wheel->wheel = AddShape(pivot, mount.name + "Model", eng::MeshBuilder::Cylinder(SETTINGS.wheelRadius, WHEEL_WIDTH),
                            rubber, mount.localPosition - Vec3(0.0f, drop, 0.0f));
    return wheel;
}

struct Effect {
    const char* name;
    Vec3 position;
    Vec3 euler;        // the emitter throws along its +Z
    Vec4 color;
    float speed;       // m/s
    float size;        // m
    float lifetime;    // s
    float rate;        // particles per second
    int burst;         // particles at once when it starts
    bool active;
};

eng::GameObject* AddEffect(eng::GameObject& parent, const Effect& e) {
    eng::GameObject* object = parent.CreateChild(e.name);
    object->localPosition = e.position;
    object->localRotation = eng::Euler(e.euler);
    auto* particles = object->AddComponent<eng::ParticleSystem>();
    particles->startColor = e.color;
    particles->startSpeed = e.speed;
    particles->startSize = e.size;
    particles->startLifetime = e.lifetime;
    particles->emissionRate = e.rate;
    if (e.burst > 0) particles->bursts.push_back({0.0f, e.burst});
    particles->looping = e.rate > 0.0f;
    particles->duration = e.rate > 0.0f ? 1.0f : e.lifetime;
    object->SetActive(e.active);
    return object;
}

// The car's effects, behind, on and around it (the car faces +Z).
void AddEffects(eng::GameObject& car, Player& player) {
    const float road = -SETTINGS.RideHeight();
    const Vec3 back(0.0f, 180.0f, 0.0f);
    const Vec3 up(-90.0f, 0.0f, 0.0f);
    const Vec4 fire(1.0f, 0.55f, 0.1f, 1.0f);
    const Vec4 dust(0.76f, 0.67f, 0.52f, 0.7f);
    const Vec4 haze(0.76f, 0.67f, 0.52f, 0.25f);  // thin: it hangs ahead of the car until it moves
    player.bomb = AddEffect(car, {"Bomb", Vec3(0, 0.3f, 0), up, fire, 9, 0.8f, 1.2f, 0, 90, false});
    player.tailFx = AddEffect(car, {"TailFx", Vec3(0, -0.1f, -2.2f), back, fire, 6, 0.35f, 0.4f, 40, 10, false});
    player.tailFx1 = AddEffect(car, {"TailFx1", Vec3(0.5f, -0.1f, -2.2f), back, Vec4(0.6f, 0.6f, 0.6f, 0.5f), 2, 0.3f,
                                     0.8f, 12, 0, true});
    player.tailFx2 = AddEffect(car, {"TailFx2", Vec3(0, -0.1f, -2.3f), back, Vec4(0.3f, 0.6f, 1.0f, 1.0f), 14, 0.5f,
                                     0.3f, 120, 0, false});
    player.hoodFx = AddEffect(car, {"HoodFx", Vec3(0, 0.4f, 1.2f), back, Vec4(1.0f, 0.9f, 0.6f, 0.8f), 5, 0.2f, 0.3f,
                                    30, 0, false});
    player.lightFx = AddEffect(car, {"LightFx", Vec3(0, 0.2f, 2.2f), Vec3(0), Vec4(1.0f, 1.0f, 0.85f, 0.9f), 20, 0.15f,
                                     0.25f, 60, 0, false});
    player.confettiFx = AddEffect(car, {"ConfettiFx", Vec3(0, 1.5f, 0), up, Vec4(1.0f, 0.3f, 0.8f, 1.0f), 7, 0.2f, 2.5f,
                                        0, 150, false});
    player.dustParent = AddEffect(car, {"DustParent", Vec3(0, road, -1.5f), back, dust, 3, 1.2f, 1.0f, 0, 40, false});
    player.wheelDust = AddEffect(car, {"WheelDust", Vec3(0, road + 0.1f, -1.5f), back, dust, 4, 0.8f, 0.7f, 50, 0, false});
    player.pathDust = AddEffect(car, {"PathDust", Vec3(0, road, 0), up, dust, 5, 1.5f, 2.0f, 0, 60, false});
    player.dustStorm =
        AddEffect(car, {"DustStorm", Vec3(0, 1.0f, 12.0f), Vec3(0), haze, 0, 0.6f, 1.5f, 15, 0, true})
            ->GetComponent<eng::ParticleSystem>();
    player.windLineFxSystem =
        AddEffect(car, {"WindLines", Vec3(0, 1.0f, 8.0f), back, Vec4(1.0f, 1.0f, 1.0f, 0.5f), 0, 0.05f, 0.5f, 40, 0,
                        true})
            ->GetComponent<eng::ParticleSystem>();
}

// Two dark strips of rubber on the road behind the car; copies stay where they are laid.
eng::GameObject* AddWheelPrint(eng::Scene& scene, const eng::GameObject& car) {
    eng::GameObject* print = scene.CreateObject("WheelPrint");
    print->localPosition = Vec3(car.Position().x, 0.0f, car.Position().z);
    const float x = 0.5f * SETTINGS.track;
    const auto rubber = Paint("WheelPrint", Vec4(0.05f, 0.05f, 0.05f, 0.8f));
    for (float side : {-x, x})
        AddShape(*print, side < 0 ? "Left" : "Right", eng::MeshBuilder::Plane(eng::Vec2(0.3f, 3.0f)), rubber,
                 Vec3(side, 0.02f, -0.5f * SETTINGS.wheelBase - 1.5f));
    print->SetActive(false);
    return print;
}

// The box left on while the car rides a path (the chassis, the first collider, is switched
// off then): the markers see the car through it, and the chase camera's occlusion ray, aimed
// at the car's origin, must meet it before anything beyond the car.
void AddCarColliders(eng::GameObject& car) {
    auto* cabin = car.AddComponent<eng::BoxCollider>();
    cabin->SetCenter(CABIN_COLLIDER_ABOVE_ROAD - Vec3(0.0f, SETTINGS.RideHeight(), 0.0f));
    cabin->SetSize(CABIN_COLLIDER_SIZE);
}
}  // namespace

void BuildPlayCar(PlaySceneParts& parts) {
    // The carrier stays on the line while the car drives; the road is under its origin.
    eng::GameObject* carrier = parts.scene.CreateObject("PlayerCarrier");
    carrier->localPosition = Vec3(PlaySceneTrack::PLAYER_LANE_X, 0.0f, 0.0f);
    carrier->AddComponent<PathFollower>();
    eng::GameObject* car = carrier->CreateChild("PlayerCar");
    car->tag = G::PLAYER;
    car->localPosition = Vec3(0.0f, SETTINGS.RideHeight(), -0.5f * SETTINGS.bodySize.z);
    eng::GameObject* pivot = AddBody(*car);  // the body pivot must be the car's first child
    const eng::CarPhysicsParts physics = eng::BuildCarPhysics(*car, SETTINGS);
    physics.body->SetDrag(PlaySceneCar::DRAG);
    AddCarColliders(*car);
    auto* player = car->AddComponent<Player>();
    player->track_1_end = parts.scene.Find(PlaySceneTrack::STRIP_END);
    auto* move = car->AddComponent<PlayerMove>();
    move->force = PlaySceneCar::FORCE;
    const auto rubber = Paint("Tyre", Vec4(0.1f, 0.1f, 0.1f, 1.0f));
    const std::array<eng::Ref<Wheel>*, 4> slots{&move->wheelFLCollider, &move->wheelFRCollider, &move->wheelBLCollider,
                                                &move->wheelBRCollider};
    for (size_t i = 0; i < slots.size(); ++i) *slots[i] = DressWheel(*physics.wheels[i], *pivot, rubber);
    AddEffects(*car, *player);
    player->wheelPrint = AddWheelPrint(parts.scene, *car);
    if (parts.gameManager) parts.gameManager->player = player;
}

}  // namespace scenes
