/*
 * Drives the engine inside the test's own process, one fixed-step frame at a time, and measures
 * memory after each race. The constructor builds the services, adds the player source and loads
 * the start scene. NextRace then runs frames until the run's tallies show one more race, and
 * matches that race with the player that MixedPlayers drew for it.
 */
#include "reliability/SoakRun.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <vector>

#include "app/AutoPlayDriver.h"
#include "app/AutoPlayers.h"
#include "app/EngineServices.h"
#include "flow/G.h"
#include "flow/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/store/Resources.h"
#include "scenes/GameScenes.h"

#if defined(__SANITIZE_ADDRESS__)
#define SOAK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Nested in a test of its own, since a compiler without __has_feature could not parse the call.
#define SOAK_UNDER_ASAN 1
#endif
#endif
#if SOAK_UNDER_ASAN
// The sanitizer runtime's own count (GCC ships no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace reliability {

// Hands each race to one autoplay player: a new one is drawn whenever the play scene loads.
class MixedPlayers : public eng::InputSource {
public:
    explicit MixedPlayers(uint32_t seed) : random_(seed) {}

    void Poll(eng::Input& input, std::deque<eng::InputEvent>& out) override {
        eng::Engine& engine = eng::Engine::Current();
        if (engine.ActiveSceneName() != Scenes::PLAY_SCENE) return;
        // A reload keeps the scene's name, so the load count is what tells a new race. The first
        // Draw also creates driver_, which is null until then.
        if (engine.SceneLoadCount() != sceneLoads_) {
            sceneLoads_ = engine.SceneLoadCount();
            Draw();
        }
        driver_->Poll(input, out);
    }

    // The player of the n-th load of the play scene, from 1.
    const std::string& PlayerOfRace(int n) const { return drawn_.at(static_cast<size_t>(n - 1)); }

private:
    // Deals from a shuffled deck and shuffles a new one once it is empty, so one player can end a
    // deck and begin the next.
    void Draw() {
        if (order_.empty()) {
            order_ = app::AutoPlayers::Names();
            std::shuffle(order_.begin(), order_.end(), random_);
        }
        drawn_.push_back(order_.back());
        order_.pop_back();
        driver_ = std::make_unique<app::AutoPlayDriver>(app::AutoPlayers::Make(drawn_.back()));
    }

    std::mt19937 random_;
    std::vector<std::string> order_;
    std::vector<std::string> drawn_;
    std::unique_ptr<app::AutoPlayDriver> driver_;
    uint64_t sceneLoads_ = 0;
};

namespace {
constexpr double FRAME = 1.0 / 60.0;
}

// The player source is in place before the start scene loads. players_ and settings_ are plain
// pointers that this class does not delete.
SoakRun::SoakRun(const std::filesystem::path& dataDir, uint32_t seed)
    : process_({.assets = SHIFTLINE_SOURCE_ASSETS, .seed = seed, .quiet = true}) {
    hub_ = std::make_unique<app::TraceHub>(nullptr, stats_);
    engine_ = std::make_unique<eng::Engine>();
    app::RunConfig config;
    config.dataDir = dataDir.string();
    const app::GameServices services = app::BuildEngineServices(*engine_, config);
    players_ = &services.input->EmplaceSource<MixedPlayers>(seed);
    settings_ = services.settings;
    scenes::RegisterGameScenes(*engine_);
    engine_->LoadSceneNow(scenes::START_SCENE);
}

SoakRun::~SoakRun() {
    // The engine goes while the hub still stands, and the hub before stats_, which it was built
    // with.
    engine_.reset();
    hub_.reset();
}

void SoakRun::Frame() {
    // Before the frame: a reload asked for in the last one is carried out at its start.
    if (heldLevel_ > 0) settings_->SetInt(G::LEVEL, heldLevel_);
    engine_->Frame(FRAME);
}

// races_ counts the races handed out: after two, the loop runs until the tallies say three. When
// time runs out it stays unchanged, so another call goes on waiting for the same race.
std::optional<SoakRace> SoakRun::NextRace(double maxGameSeconds) {
    const double start = engine_->Clock().time;
    const int wins = stats_.Wins();
    while (stats_.Races() == races_) {
        if (engine_->Clock().time - start > maxGameSeconds) return std::nullopt;
        Frame();
    }
    ++races_;
    SoakRace race;
    race.number = races_;
    // Asked for by number, because the reload may already have drawn the next race's player.
    race.player = players_->PlayerOfRace(races_);
    race.won = stats_.Wins() > wins;
    race.gameSeconds = engine_->Clock().time - start;
    race.carId = GameManager::instance ? GameManager::instance->carDate.id : -1;
    race.liveObjects = engine_->LiveObjectCount();
    race.residentKb = ResidentKb();
    race.heapBytes = LiveHeapBytes();
    return race;
}

long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    // statm counts in pages: with pages of 4096 bytes, 1000 of them make 4000 KiB.
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

size_t LiveHeapBytes() {
#if SOAK_UNDER_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = ::mallinfo2();
    // Large blocks get a mapping of their own, which uordblks leaves out and hblkhd adds.
    return info.uordblks + info.hblkhd;
#endif
}

}  // namespace reliability
