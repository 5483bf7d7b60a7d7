#pragma once

namespace app {

// While one exists, an interrupt or a termination request (SIGINT, SIGTERM) ends the run
// between two frames, so the settings are saved and the summary printed, instead of killing
// the program. The previous handlers come back when it goes.
class StopSignal {
public:
    StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;
    ~StopSignal();

    static bool Raised();
};

}  // namespace app
