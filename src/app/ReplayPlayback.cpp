/*
 * Plays a recorded run back and tells where the new run departs from it. Open reads the replay and
 * starts a temporary folder with its settings, and Feed hands its inputs to the input layer. Check
 * then walks the recorded checks and races with two cursors that only move forward, so it has to
 * be called once per frame, in frame order. CheckEnd compares the car's final pose.
 */
#include "app/ReplayPlayback.h"

#include <cstdlib>
#include <sstream>
#include <system_error>

#include "app/RaceLog.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/ReplayInputSource.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/SettingsStore.h"

namespace app {
namespace {

std::string At(int64_t frame) {
    std::ostringstream text;
    text << "the run leaves the recording at frame " << frame << " (" << eng::Time::Now() << " s of game time): ";
    return text.str();
}

// A new empty folder of its own under the system's temporary folder.
std::filesystem::path MakeFolder(std::string& problem) {
    std::error_code error;
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and `pattern` holds the
    // real folder name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path(error) / "shiftline-replay-XXXXXX").string();
    if (error || !::mkdtemp(pattern.data())) {
        problem = "cannot make a data folder to play it in";
        return {};
    }
    return pattern;
}

}  // namespace

std::unique_ptr<ReplayPlayback> ReplayPlayback::Open(const std::filesystem::path& file, std::string& problem) {
    std::optional<eng::Replay> replay = eng::ReadReplayFile(file, problem);
    if (!replay) return nullptr;
    std::filesystem::path folder = MakeFolder(problem);
    if (folder.empty()) return nullptr;
    std::unique_ptr<ReplayPlayback> playback(new ReplayPlayback(std::move(*replay), folder));
    std::string error;
    // The playback already owns the folder here, so when the write fails its destructor removes
    // the folder on return.
    if (!eng::AtomicFile::Write(folder / eng::SettingsStore::FILE_NAME, playback->replay_.settings, error)) {
        problem = "cannot start its settings: " + error;
        return nullptr;
    }
    return playback;
}

ReplayPlayback::ReplayPlayback(eng::Replay replay, std::filesystem::path folder)
    : replay_(std::move(replay)), folder_(std::move(folder)) {}

ReplayPlayback::~ReplayPlayback() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void ReplayPlayback::Feed(eng::Input& input) const {
    input.HearOnly(input.EmplaceSource<eng::ReplayInputSource>(replay_.inputs));
}

std::string ReplayPlayback::Check(const RaceLog& log, int64_t frame) {
    const bool expected = nextCheck_ < replay_.checks.size() && replay_.checks[nextCheck_].frame == frame;
    const std::optional<eng::ReplayCheck>& actual = log.LastFrame();
    // With checks recorded at frames 3 and 7, frame 5 must have had no events, and frame 7 must
    // have had some with the same hash.
    if (expected != actual.has_value() || (expected && actual->hash != replay_.checks[nextCheck_].hash))
        return At(frame) + "its trace differs";
    if (expected) ++nextCheck_;
    // Compares at most one new race per call; a race beyond the recorded ones counts as a
    // difference too.
    if (nextRace_ < log.Races().size()) {
        const eng::ReplayRace& race = log.Races()[nextRace_];
        if (nextRace_ >= replay_.races.size() || race.pose != replay_.races[nextRace_].pose)
            return At(frame) + "the car's pose at the race's result differs";
        ++nextRace_;
    }
    return "";
}

std::string ReplayPlayback::CheckEnd(int64_t frame) const {
    if (RaceLog::CarPose() != replay_.finalPose) return At(frame) + "the car's pose after the last frame differs";
    return "";
}

}  // namespace app
