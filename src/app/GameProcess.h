#pragma once
#include <cstdint>
#include <filesystem>

namespace app {

// What one run of the game starts from.
struct ProcessSetup {
    std::filesystem::path assets;  // the resources folder; empty: none (nothing can be loaded)
    uint32_t seed = 1;             // of the game's one random generator
    bool quiet = false;            // no log on standard error
    bool captureLog = false;       // the log kept for a test to read, from an empty capture
    bool dev = false;              // the developer panel of test controls
};

// The state of the game that belongs to the process rather than to one engine, set up for one
// run and put back when the run ends: the log's quiet switch and capture, the resources
// folder, the random generator's seed, the saved wallet G::dc, the haptics handles and the
// developer flag. The rest of the process-wide state follows an engine or a scene by itself:
// an engine makes itself current and binds the clock while it lives, and the canvases, the
// main camera, the singleton slots (GameManager, AudioManager) and the toast view are weak
// references that empty with their objects.
//
// The runner, the balance tool, the bench and every test world open one before their engine
// and close it after: closing it while an engine is still current is a misuse.
class GameProcess {
public:
    explicit GameProcess(const ProcessSetup& setup = {});
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
};

}  // namespace app
