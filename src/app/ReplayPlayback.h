#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/input/Replay.h"

namespace eng {
class Input;
}

namespace app {

class RaceLog;

// A run that plays a replay back: its inputs in their frames and nothing else, its frame
// times, and a throwaway data folder that starts from the recorded settings, so the player's
// own progress is never touched. After every frame the run's trace is held against the
// recording, and each result's car pose against the recorded one bit for bit.
class ReplayPlayback {
public:
    // Nothing, with why in `problem`, when the file is not a replay this program plays or the
    // folder cannot be made.
    static std::unique_ptr<ReplayPlayback> Open(const std::filesystem::path& file, std::string& problem);
    ~ReplayPlayback();
    ReplayPlayback(const ReplayPlayback&) = delete;
    ReplayPlayback& operator=(const ReplayPlayback&) = delete;

    const eng::Replay& Recorded() const { return replay_; }
    const std::filesystem::path& DataFolder() const { return folder_; }
    // The replay's inputs become the only ones `input` hears.
    void Feed(eng::Input& input) const;
    // Every recorded frame has run.
    bool Over(int64_t framesRun) const { return framesRun >= replay_.frames; }

    // After frame `frame`: empty while the run matches the recording, else where and how it
    // left it.
    std::string Check(const RaceLog& log, int64_t frame);
    // After the last frame: the car's pose against the recorded one.
    std::string CheckEnd(int64_t frame) const;

private:
    ReplayPlayback(eng::Replay replay, std::filesystem::path folder);

    eng::Replay replay_;
    std::filesystem::path folder_;
    size_t nextCheck_ = 0;
    size_t nextRace_ = 0;
};

}  // namespace app
