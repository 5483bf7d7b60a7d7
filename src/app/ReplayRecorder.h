#pragma once
#include <cstdint>
#include <string>

#include "platform/input/Replay.h"

namespace eng {
class Input;
class SettingsStore;
}  // namespace eng

namespace app {

class RaceLog;

// Keeps what a replay of the run needs while it runs: the seed, the settings it started from,
// the frame times and every input as the input layer applies it. The trace's side comes from
// the run's RaceLog when the replay is taken.
class ReplayRecorder {
public:
    // `fps` of the headless clock, or 0 for a window's measured frames. The settings are taken
    // as they are now, with the analytics SDKs' ids kept out (an id that is set reads
    // "(kept out)", so the SDK still starts in a replay).
    ReplayRecorder(const std::string& program, uint32_t seed, int fps, const eng::SettingsStore& settings);

    // Hears the inputs `input` applies from now on; the recorder must outlive it.
    void Listen(eng::Input& input);
    // A frame of `seconds` is about to run.
    void AddFrame(double seconds);
    // The replay of the run so far, through the last frame run.
    eng::Replay Take(const RaceLog& log) const;

private:
    eng::Replay replay_;
};

// Writes the replay to `file` whole or not at all; false with why in `error`.
bool WriteReplay(const std::string& file, const eng::Replay& replay, std::string& error);

}  // namespace app
