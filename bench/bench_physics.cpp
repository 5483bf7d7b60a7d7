// Physics steps per second: a driven car on a strip lined with 200 static colliders, some of
// them triggers (coins) when the argument says so.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CarPhysics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"

namespace {

constexpr int STATIC_COLLIDERS = 200;
constexpr float SPACING = 5.0f;                              // m between colliders along a side
// The colliders stand in pairs, one pair every 5 m: 200 / 2 * 5 = 500 m.
constexpr float TRACK_END = STATIC_COLLIDERS / 2 * SPACING;  // m, where the car is put back
constexpr float TORQUE = 600.0f;                             // N·m per wheel
constexpr float DRAG = 0.1f;                                 // keeps the speed near 200 km/h

void AddBox(eng::Scene& scene, const eng::Vec3& position, const eng::Vec3& size, bool trigger) {
    eng::GameObject* box = scene.CreateObject("Box");
    box->localPosition = position;
    auto* collider = box->AddComponent<eng::BoxCollider>();
    collider->SetSize(size);
    collider->SetTrigger(trigger);
}

void BuildTrack(eng::Scene& scene, int triggers) {
    // The ground is 1 m thick and centred at -0.5, so its top is at y = 0. It reaches from z = -50
    // to 550, which leaves 50 m under the car when it runs past the track's end.
    AddBox(scene, eng::Vec3(0.0f, -0.5f, TRACK_END * 0.5f), eng::Vec3(40.0f, 1.0f, TRACK_END + 100.0f), false);
    for (int i = 0; i < STATIC_COLLIDERS; ++i) {
        // The first `triggers` boxes become coins on the centre line, in the car's way; the others
        // alternate between the two sides. Since i / 2 drops the remainder, two neighbours share a
        // z: 50 coins fill 25 places, from 0 to 120 m.
        const bool coin = i < triggers;
        const float x = coin ? 0.0f : (i % 2 == 0 ? -6.0f : 6.0f);
        AddBox(scene, eng::Vec3(x, 0.5f, SPACING * (i / 2)), eng::Vec3(0.5f), coin);
    }
    eng::GameObject* car = scene.CreateObject("Car");
    const eng::CarPhysicsSettings settings;
    car->localPosition.y = settings.RideHeight();
    const eng::CarPhysicsParts parts = eng::BuildCarPhysics(*car, settings);
    parts.body->SetDrag(DRAG);
    for (eng::WheelCollider* wheel : parts.wheels) wheel->SetMotorTorque(TORQUE);
}

void PhysicsSteps(benchmark::State& state) {
    eng::Engine engine;
    eng::PhysicsWorld& physics = engine.EmplaceService<eng::PhysicsWorld>();
    const int triggers = static_cast<int>(state.range(0));
    engine.RegisterScene("track", [triggers](eng::Scene& scene) { BuildTrack(scene, triggers); });
    engine.LoadSceneNow("track");
    eng::GameObject* car = engine.Find("Car");
    for (auto _ : state) {
        // Stepping the service directly leaves the engine's frame out of the time, while
        // dispatching after each step keeps the cost of trigger events in.
        physics.PhysicsStep(eng::Engine::FIXED_STEP);
        physics.DispatchPhysicsEvents();
        // Only z is reset, so the car keeps its speed and meets the same colliders again, however
        // many iterations run.
        if (car->localPosition.z > TRACK_END) car->localPosition.z = 0.0f;
    }
    state.counters["steps_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(PhysicsSteps)->ArgName("triggers")->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);
