// One reload of the play scene, headless, as retry and next level do it: the frame in which the
// old scene goes and the new one is built and has its first frame, and the next frame too when
// that one held no physics step, so every reload timed builds the scene's bodies.
#include <benchmark/benchmark.h>

#include "HeadlessGame.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

void PlaySceneReload(benchmark::State& state) {
    HeadlessGame game;
    game.ToPlayScene();
    for (auto _ : state) game.Reload();
    state.counters["live_objects"] = static_cast<double>(game.Engine().LiveObjectCount());
    state.counters["collision_objects"] =
        static_cast<double>(game.Engine().Service<eng::PhysicsWorld>().CollisionObjectCount());
}

// The first frames of a run: the engine and its services, the start scene, then frames until
// the play scene has had its first frame.
void StartToFirstPlayFrame(benchmark::State& state) {
    for (auto _ : state) {
        {
            HeadlessGame game;
            game.ToPlayScene();
            state.PauseTiming();  // the game's teardown is not part of its start
        }
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(PlaySceneReload)->Unit(benchmark::kMillisecond);
BENCHMARK(StartToFirstPlayFrame)->Unit(benchmark::kMillisecond);
