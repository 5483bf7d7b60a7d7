// What the sound costs a frame. `MixOneFrame`: the engine's mixer making one 60 fps frame of
// sound (735 frames at 44,100 a second) of a race at full cry: the player's engine and the
// pacer's, the wind, the race's music and an effect retriggered twice a second. `Race`: a whole
// headless race of level 1 with the perfect player, side by side without a listener (the
// suite's, the balance table's and the bots' way) and with its sound mixed into memory at
// 44,100 frames a second (a device's share of the work). Counters: CPU per frame of each, and
// the mixer's part as a share of a 60 fps frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

#include "HeadlessGame.h"
#include "platform/audio/EngineSynth.h"
#include "platform/audio/Mixer.h"
#include "scenes/SoundBank.h"

namespace {

constexpr int RATE = 44100;
constexpr double FRAME_SECONDS = 1.0 / 60.0;
constexpr size_t FRAMES = RATE / 60;

double CpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

eng::AudioRequest Play(eng::AudioSourceId source, eng::AudioClipHandle clip, bool loop, float volume = 1.0f) {
    eng::AudioRequest r;
    r.source = source;
    r.clip = std::move(clip);
    r.loop = loop;
    r.volume = volume;
    return r;
}

void MixOneFrame(benchmark::State& state) {
    auto engine = std::make_shared<eng::EngineTone>();
    engine->rpm = 0.7f;
    engine->load = 1.0f;
    auto pacer = std::make_shared<eng::EngineTone>();
    pacer->rpm = 0.5f;
    eng::Mixer mixer(RATE);
    mixer.Submit(Play(1, eng::EngineSynth::Clip("engine", engine, scenes::SoundBank::PlayerEngine()), true));
    mixer.Submit(Play(2, eng::EngineSynth::Clip("pacer", pacer, scenes::SoundBank::PacerEngine()), true, 0.3f));
    eng::AudioRequest wind = Play(3, scenes::SoundBank::Wind(), true, 0.1f);
    wind.pitch = 1.2f;
    mixer.Submit(wind);
    mixer.Submit(Play(4, scenes::SoundBank::RaceMusic(), true, 0.45f));
    std::vector<float> out(2 * FRAMES);
    mixer.Mix(out.data(), FRAMES);  // the clips are made before the clock starts
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 30 == 0) {
            eng::AudioRequest shot = Play(5, scenes::SoundBank::Race().shift, false);
            shot.kind = eng::AudioRequestKind::PlayOneShot;
            mixer.Submit(shot);
        }
        mixer.Mix(out.data(), FRAMES);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["share_of_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * FRAME_SECONDS,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// CPU seconds a frame of the race, from the play scene's first frame to the reload that leaves it.
double RaceFrameSeconds(int soundRate) {
    HeadlessGame game("perfect", soundRate);
    game.ToPlayScene();
    long frames = 0;
    const double start = CpuSeconds();
    while (game.Races() == 0) {
        game.Frame();
        ++frames;
    }
    return (CpuSeconds() - start) / static_cast<double>(frames);
}

// Each iteration races once unheard and once heard, so the two are measured side by side.
void Race(benchmark::State& state) {
    double silent = 0.0, heard = 0.0;
    for (auto _ : state) {
        silent = RaceFrameSeconds(0);
        heard = RaceFrameSeconds(RATE);
        state.SetIterationTime(heard);
    }
    state.counters["cpu_us_per_frame"] = heard * 1e6;
    state.counters["silent_us_per_frame"] = silent * 1e6;
    state.counters["mixing_us_per_frame"] = (heard - silent) * 1e6;
    state.counters["mixing_share_of_frame"] = (heard - silent) / FRAME_SECONDS;
}

}  // namespace

BENCHMARK(MixOneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(Race)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
