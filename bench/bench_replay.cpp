// Writing a kept replay: a headless race writes its best race's replay (the inputs, the checks
// and the ghost, a pose of seven numbers a frame) as the race ends. The text of a level-1 race's
// size: 1,800 frames of ghost.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/input/Replay.h"

namespace {

eng::Replay LevelOneRun() {
    eng::Replay replay;
    replay.program = "shiftline";
    replay.seed = 7;
    replay.fps = 60;
    replay.frames = 1800;
    eng::ReplayRace race;
    race.level = 1;
    race.car = 1;
    race.frame = 1800;
    race.result = "win";
    for (int frame = 0; frame < 1800; ++frame) {
        const float t = static_cast<float>(frame) / 60.0f;
        race.ghost.push_back(
            {0.13f * std::sin(t), 0.57f + 0.01f * t, 3.7f * t * t, 0.0f, std::sin(0.1f * t), 0.0f, std::cos(0.1f * t)});
    }
    replay.races.push_back(race);
    return replay;
}

void BM_ReplayText(benchmark::State& state) {
    const eng::Replay replay = LevelOneRun();
    for (auto _ : state) benchmark::DoNotOptimize(eng::ReplayText(replay));
}

}  // namespace

BENCHMARK(BM_ReplayText)->Unit(benchmark::kMillisecond);
