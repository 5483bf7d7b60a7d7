// The cost of one frame of the loop with a scene the size of a busy race: 1,000 objects of
// three components each (100 roots of 9 children each) and a routine on every object, waiting
// frame by frame.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"

namespace {

class Spinner : public eng::Component {
public:
    float angle = 0.0f;
    void Update() override { angle += 90.0f * eng::Time::DeltaTime(); }
};

class Mover : public eng::Component {
public:
    float speed = 0.0f;
    void FixedUpdate() override { speed += 1.0f * eng::Time::DeltaTime(); }
};

class Follower : public eng::Component {
public:
    float lag = 0.0f;
    void LateUpdate() override { lag = lag * 0.9f + 0.1f; }
};

eng::Routine Beat(Spinner* spinner) {
    for (;;) {
        co_await eng::Wait::NextFrame();
        spinner->angle += 1.0f;
    }
}

constexpr int ROOTS = 100;
constexpr int CHILDREN = 9;

void BuildScene(eng::Scene& scene) {
    for (int r = 0; r < ROOTS; ++r) {
        eng::GameObject* root = scene.CreateObject("root");
        for (int c = 0; c <= CHILDREN; ++c) {
            eng::GameObject* o = c == 0 ? root : root->CreateChild("child");
            o->AddComponent<Spinner>();
            o->AddComponent<Mover>();
            o->AddComponent<Follower>();
        }
    }
}

// One routine on each of the first `count` objects.
void StartRoutines(eng::Engine& engine, int count) {
    for (const auto& root : engine.ActiveScene().Roots()) {
        for (auto* spinner : root->GetComponentsInChildren<Spinner>()) {
            if (count-- <= 0) return;
            spinner->StartRoutine(Beat(spinner));
        }
    }
}

void RunFrames(benchmark::State& state, int routines) {
    eng::Engine engine;
    engine.RegisterScene("Bench", BuildScene);
    engine.LoadSceneNow("Bench");
    StartRoutines(engine, routines);
    engine.Frame(1.0 / 60.0);  // the Start of every component
    for (auto _ : state) engine.Frame(1.0 / 60.0);
    state.counters["objects"] = static_cast<double>(engine.LiveObjectCount());
    state.counters["routines"] = static_cast<double>(engine.RunningRoutineCount());
}

void BM_Frame(benchmark::State& state) { RunFrames(state, 1000); }
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

// The same scene without routines, to tell their share from the components'.
void BM_FrameNoRoutines(benchmark::State& state) { RunFrames(state, 0); }
BENCHMARK(BM_FrameNoRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
