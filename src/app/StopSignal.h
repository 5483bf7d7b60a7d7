#pragma once

namespace app {

// While one exists, an interrupt, a termination request or a hang-up (SIGINT, SIGTERM, SIGHUP)
// ends the run between two frames, so the settings are saved and the summary printed, instead
// of killing the program. main() makes one before anything else, so a request in the first
// moments of the program is kept (and one that came while a parent held the signals blocked
// arrives as soon as they are unblocked here); a run in a process of tests makes its own. The
// previous handlers come back when it goes, and with the outermost one the request is forgotten.
class StopSignal {
public:
    StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;
    ~StopSignal();

    static bool Raised();

private:
    void (*previous_[3])(int);  // SIGINT, SIGTERM, SIGHUP
};

}  // namespace app
