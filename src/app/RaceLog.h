#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Trace.h"
#include "platform/input/Replay.h"

namespace app {

// What a run's trace says, frame by frame, as a replay keeps it: a fingerprint of each frame's
// events (log lines and the wall-clock login stamps left out, as they differ from run to run),
// and each race's result with the player car's pose at that moment and its timeslip. A race
// that set its level's best keeps the car's track for a ghost too, until the next one does.
class RaceLog {
public:
    // Hears every trace event of the run.
    void OnEvent(const std::string& event, const eng::TraceFields& fields);
    // The frame is over: its fingerprint, when it had events, is the last check.
    void EndOfFrame();

    // The fingerprint of the frame just ended, if it had events.
    const std::optional<eng::ReplayCheck>& LastFrame() const { return last_; }
    const std::vector<eng::ReplayCheck>& Checks() const { return checks_; }
    const std::vector<eng::ReplayRace>& Races() const { return races_; }
    // A race won in this frame set the level's best time: the race, with the car's ghost
    // track; null otherwise.
    const eng::ReplayRace* BestThisFrame() const { return bestEnded_ ? &best_ : nullptr; }

    // The player car's position and rotation as float bits; empty without a car.
    static std::vector<uint32_t> CarPose();

private:
    void KeepBest();
    static bool Fingerprinted(const std::string& event, const eng::TraceFields& fields);

    int64_t frame_ = -1;
    uint64_t hash_ = 0;
    bool any_ = false;
    bool bestEnded_ = false;
    bool bestThisFrame_ = false;
    eng::ReplayRace best_;
    std::optional<eng::ReplayCheck> last_;
    std::vector<eng::ReplayCheck> checks_;
    std::vector<eng::ReplayRace> races_;
};

}  // namespace app
