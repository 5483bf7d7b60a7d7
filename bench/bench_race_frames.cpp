// Whole frames of a real race, drawn offscreen: the perfect autoplay player from the start
// press to the victory panel, through the game's scenes and every engine service, with the
// window service drawing and presenting every frame. Reports the mean and 95th-percentile
// wall time of a frame (update, physics, HUD, drawing), the frames per second over the race, and
// the mean draw calls and triangles of a frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "app/AutoPlayDriver.h"
#include "app/AutoPlayers.h"
#include "app/EngineServices.h"
#include "app/GameProcess.h"
#include "flow/G.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Trace.h"
#include "platform/input/Input.h"
#include "platform/render/WindowService.h"
#include "platform/store/Resources.h"
#include "scenes/GameScenes.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr double RACE_LIMIT_SECONDS = 90.0;  // of game time; a perfect race wins in about 35

// A fresh data folder, so every race is level 1; removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "shiftline-bench-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::filesystem::path Path() const { return path_ / "data"; }

private:
    std::filesystem::path path_;
};

// The game as a headless run builds it, seed 1, with an offscreen window that draws every frame.
class DrawnRace {
public:
    explicit DrawnRace(glm::ivec2 size) {
        setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        eng::Trace::SetListener([this](const std::string& kind, const eng::TraceFields&) { won_ |= kind == "result"; });
        app::RunConfig config;
        config.dataDir = folder_.Path().string();
        const app::GameServices services = app::BuildEngineServices(engine_, config);
        window_ = OpenWindow(size);
        if (window_) window_->ConnectInput(*services.input);
        services.input->EmplaceSource<app::AutoPlayDriver>(app::AutoPlayers::Make("perfect"));
        scenes::RegisterGameScenes(engine_);
        engine_.LoadSceneNow(scenes::START_SCENE);
    }
    ~DrawnRace() { eng::Trace::SetListener(nullptr); }
    DrawnRace(const DrawnRace&) = delete;
    DrawnRace& operator=(const DrawnRace&) = delete;

    const eng::WindowService* Window() const { return window_; }
    const std::string& Problem() const { return problem_; }

    // Wall seconds of every frame until the race is won; the draw calls and triangles of every
    // frame are added to the totals.
    std::vector<double> RunToVictory(double& drawCalls, double& triangles) {
        std::vector<double> frames;
        while (!won_ && engine_.Clock().time < RACE_LIMIT_SECONDS) {
            const auto start = std::chrono::steady_clock::now();
            engine_.Frame(FRAME);
            frames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            drawCalls += window_->GetRenderer().Stats().drawCalls;
            triangles += window_->GetRenderer().Stats().triangles;
        }
        return frames;
    }
    bool Won() const { return won_; }

private:
    eng::WindowService* OpenWindow(glm::ivec2 size) {
        eng::WindowConfig config;
        config.width = size.x;
        config.height = size.y;
        config.offscreen = true;
        config.vsync = false;
        std::unique_ptr<eng::WindowService> service = eng::WindowService::Open(config, &problem_);
        return service ? &engine_.AddService(std::move(service)) : nullptr;
    }

    ScratchFolder folder_;
    app::GameProcess process_{{.assets = SHIFTLINE_SOURCE_ASSETS, .seed = 1, .quiet = true}};
    eng::Engine engine_;
    eng::WindowService* window_ = nullptr;
    std::string problem_;
    bool won_ = false;
};

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    const auto at = static_cast<size_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

void BM_RaceFrames(benchmark::State& state) {
    const glm::ivec2 size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::vector<double> frames;
    long drawn = 0;
    double drawCalls = 0.0, triangles = 0.0;
    for (auto _ : state) {
        DrawnRace race(size);
        if (!race.Window()) {
            state.SkipWithError(("no offscreen OpenGL ES 3.0 window: " + race.Problem()).c_str());
            return;
        }
        const std::vector<double> raced = race.RunToVictory(drawCalls, triangles);
        if (!race.Won()) {
            state.SkipWithError("the perfect player did not win the race");
            return;
        }
        state.SetIterationTime(std::accumulate(raced.begin(), raced.end(), 0.0));
        frames.insert(frames.end(), raced.begin(), raced.end());
        drawn += race.Window()->FramesDrawn();
    }
    const double total = std::accumulate(frames.begin(), frames.end(), 0.0);
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["drawn"] = static_cast<double>(drawn);
    state.counters["mean_ms"] = 1000.0 * total / static_cast<double>(frames.size());
    state.counters["p95_ms"] = 1000.0 * Percentile(frames, 0.95);
    state.counters["fps"] = static_cast<double>(frames.size()) / total;
    // The load a bare GLES frame must carry to compare with (bench/whole/floor_gles_frame).
    state.counters["draw_calls"] = drawCalls / static_cast<double>(frames.size());
    state.counters["triangles"] = triangles / static_cast<double>(frames.size());
    state.counters["cpus"] = static_cast<double>(std::thread::hardware_concurrency());
}
// A race is some two thousand frames: one is a sample large enough, and opening the window
// and building the scenes stay out of the time.
BENCHMARK(BM_RaceFrames)
    ->Args({540, 960})
    ->Args({720, 1280})
    ->Args({1080, 1920})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
