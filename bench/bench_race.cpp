// One headless race of level 1 with the perfect autoplay player, in CPU time, beside a bare run
// of as many physics steps of the same car (same mass, drag, chassis and wheels, full throttle
// on a flat strip) with no game on top: the ratio is what the game costs over its physics.
#include <benchmark/benchmark.h>

#include <ctime>

#include "HeadlessGame.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CarPhysics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "scenes/content/PlaySceneContent.h"

namespace {

constexpr float STRIP_LENGTH = 1200.0f;  // m, longer than any race goes on its wheels

// The player's car of the shipped scene files.
const scenes::content::PlayerCarContent& ShippedCar() {
    static const auto content = scenes::content::PlaySceneContent::Load(false);
    return content->cars.player;
}

double CpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// CPU seconds of the race, from the play scene's first frame to the reload that leaves it;
// `steps` gets the physics steps it took.
double RaceSeconds(long& steps) {
    HeadlessGame game("perfect");
    game.ToPlayScene();
    const double startTime = game.Engine().Clock().time;
    const double start = CpuSeconds();
    while (game.Races() == 0) game.Frame();
    const double cpu = CpuSeconds() - start;
    steps = std::lround((game.Engine().Clock().time - startTime) / eng::Engine::FIXED_STEP);
    return cpu;
}

void BuildBareStrip(eng::Scene& scene) {
    eng::GameObject* ground = scene.CreateObject("Ground");
    ground->localPosition = eng::Vec3(0.0f, -0.5f, 0.5f * STRIP_LENGTH);
    ground->AddComponent<eng::BoxCollider>()->SetSize(eng::Vec3(40.0f, 1.0f, STRIP_LENGTH + 100.0f));
    eng::GameObject* car = scene.CreateObject("Car");
    const eng::CarPhysicsSettings settings{.mass = ShippedCar().mass};
    car->localPosition.y = settings.RideHeight();
    const eng::CarPhysicsParts parts = eng::BuildCarPhysics(*car, settings);
    parts.body->SetDrag(ShippedCar().drag);
    // N·m per wheel, about the first gear's drive.
    for (eng::WheelCollider* wheel : parts.wheels) wheel->SetMotorTorque(6.0f * ShippedCar().force);
}

// CPU seconds of `steps` physics steps of the bare car, through the same physics service.
double BareSeconds(long steps) {
    eng::Engine engine;
    eng::PhysicsWorld& physics = engine.EmplaceService<eng::PhysicsWorld>();
    engine.RegisterScene("strip", BuildBareStrip);
    engine.LoadSceneNow("strip");
    eng::GameObject* car = engine.Find("Car");
    const double start = CpuSeconds();
    for (long i = 0; i < steps; ++i) {
        physics.PhysicsStep(eng::Engine::FIXED_STEP);
        physics.DispatchPhysicsEvents();
        if (car->localPosition.z > STRIP_LENGTH) car->localPosition.z = 0.0f;
    }
    return CpuSeconds() - start;
}

void RaceAgainstBarePhysics(benchmark::State& state) {
    double race = 0.0;
    double bare = 0.0;
    long steps = 0;
    for (auto _ : state) {
        race += RaceSeconds(steps);
        bare += BareSeconds(steps);
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["race_cpu_ms"] = 1e3 * race / runs;
    state.counters["bare_cpu_ms"] = 1e3 * bare / runs;
    state.counters["ratio"] = race / bare;
    state.counters["physics_steps"] = static_cast<double>(steps);
}

}  // namespace

BENCHMARK(RaceAgainstBarePhysics)->Unit(benchmark::kMillisecond)->Iterations(5);
