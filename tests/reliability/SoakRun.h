#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/GameProcess.h"
#include "app/RunStats.h"
#include "app/TraceHub.h"
#include "platform/core/Engine.h"
#include "platform/store/SettingsStore.h"

namespace reliability {

class MixedPlayers;

// One race of a soak and what the game held right after the reload that ended it.
struct SoakRace {
    int number = 0;  // 1, 2, ...
    std::string player;
    bool won = false;
    double gameSeconds = 0.0;  // from the race's scene load to the next
    int carId = 0;             // the car of the scene the reload built
    size_t liveObjects = 0;    // eng::Engine::LiveObjectCount() after that reload's first frame
    long residentKb = 0;       // this process's resident memory then
    size_t heapBytes = 0;      // bytes the program holds allocated then (LiveHeapBytes)
};

// Races one after the other in this process, headless, on the shipped assets and a data
// folder of its own, as the program runs them: the engine and its services, the start scene,
// then the play scene again for every race. Each race is played by one of the autoplay players,
// drawn from a seeded shuffle so every five races have each player once.
class SoakRun {
public:
    SoakRun(const std::filesystem::path& dataDir, uint32_t seed);
    SoakRun(const SoakRun&) = delete;
    SoakRun& operator=(const SoakRun&) = delete;
    ~SoakRun();

    // Plays until the current race has been left (next level, double reward or retry),
    // at most `maxGameSeconds`; nothing when it did not end by then.
    std::optional<SoakRace> NextRace(double maxGameSeconds);
    // From now on every reload races this level again, whatever the last race did to it, so
    // a short run builds the same car each time and can compare every race with the others.
    void HoldLevel(int level) { heldLevel_ = level; }

private:
    void Frame();

    app::GameProcess process_;
    app::RunStats stats_;
    std::unique_ptr<app::TraceHub> hub_;
    std::unique_ptr<eng::Engine> engine_;
    MixedPlayers* players_ = nullptr;
    eng::SettingsStore* settings_ = nullptr;
    int races_ = 0;
    int heldLevel_ = 0;  // 0: the levels go on as the races leave them
};

// This process's resident memory in KiB.
long ResidentKb();
// Bytes of heap the program holds allocated now, as its allocator counts them (the sanitizer's
// own allocator under ASan): unlike resident memory, freed blocks kept back do not count.
size_t LiveHeapBytes();

}  // namespace reliability
