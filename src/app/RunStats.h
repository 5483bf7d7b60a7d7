#pragma once
#include <string>

#include "platform/core/Trace.h"

namespace app {

// Counts what a run has done from the game's trace events: races left (each load of the
// play scene after its first), and the wins and losses of its "result" events.
class RunStats {
public:
    void OnEvent(const std::string& event, const eng::TraceFields& fields);

    int Races() const { return playSceneLoads_ > 0 ? playSceneLoads_ - 1 : 0; }
    int Wins() const { return wins_; }
    int Losses() const { return losses_; }

private:
    int playSceneLoads_ = 0;
    int wins_ = 0;
    int losses_ = 0;
};

}  // namespace app
