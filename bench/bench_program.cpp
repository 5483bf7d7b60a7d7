// The built program as a player starts it: peak resident memory over one headless race of
// level 1 (perfect autoplay) and over the first seconds in a window (SDL's offscreen video
// driver, so no display is needed; Mesa draws in software), and the wall time from starting
// the process to the end of its first frame, headless and in a window (measured as a run of
// one frame, so it also holds the program's exit).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* ONE_FRAME = "0.0166";   // s: a run that stops after its first frame
constexpr const char* WINDOW_SECONDS = "10";  // s of play in a window for its memory

struct Outcome {
    int status = -1;
    double wallSeconds = 0.0;
    double peakMiB = 0.0;
};

// Runs the program with `args` on a fresh data folder; standard output and error are dropped.
Outcome Run(std::vector<std::string> args, bool window) {
    std::string pattern = (std::filesystem::temp_directory_path() / "shiftline-bench-XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    args.insert(args.begin(), {SHIFTLINE_BINARY, "--data-dir", (folder / "data").string(), "--quiet"});
    if (!window) args.push_back("--headless");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        if (window) ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::freopen("/dev/null", "w", stdout);
        ::freopen("/dev/null", "w", stderr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    Outcome outcome;
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    outcome.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    outcome.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return outcome;
}

void Report(benchmark::State& state, const std::vector<std::string>& args, bool window) {
    double peak = 0.0;
    double wall = 0.0;
    for (auto _ : state) {
        const Outcome outcome = Run(args, window);
        if (outcome.status != 0) {
            state.SkipWithError(("the program ended with status " + std::to_string(outcome.status)).c_str());
            return;
        }
        peak = std::max(peak, outcome.peakMiB);
        wall += outcome.wallSeconds;
    }
    state.counters["peak_rss_MiB"] = peak;
    state.counters["wall_ms"] = 1e3 * wall / static_cast<double>(state.iterations());
}

void PeakMemoryHeadlessRace(benchmark::State& state) {
    Report(state, {"--autoplay", "perfect", "--races", "1"}, false);
}

void PeakMemoryWindow(benchmark::State& state) {
    Report(state, {"--autoplay", "perfect", "--max-seconds", WINDOW_SECONDS}, true);
}

void StartToFirstFrameHeadless(benchmark::State& state) { Report(state, {"--max-seconds", ONE_FRAME}, false); }

void StartToFirstFrameWindow(benchmark::State& state) { Report(state, {"--max-seconds", ONE_FRAME}, true); }

}  // namespace

BENCHMARK(PeakMemoryHeadlessRace)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PeakMemoryWindow)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(StartToFirstFrameHeadless)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(StartToFirstFrameWindow)->Unit(benchmark::kMillisecond)->Iterations(3);
