#include "car/Ghost.h"

#include <algorithm>

#include "car/Player.h"
#include "flow/GameManager.h"
#include "flow/Reach.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Replay.h"
#include "platform/store/SettingsStore.h"

namespace {

constexpr size_t POSE_SIZE = 7;

// The kept race of `level` with a track, the last one of the replay.
std::vector<std::vector<float>> TrackOf(const eng::Replay& replay, int level) {
    for (auto race = replay.races.rbegin(); race != replay.races.rend(); ++race)
        if (race->level == level && !race->ghost.empty()) return race->ghost;
    return {};
}

}  // namespace

std::filesystem::path Ghost::ReplayFile(const std::filesystem::path& dataFolder, int level) {
    return dataFolder / "replays" / ("level_" + std::to_string(level) + ".json");
}

bool Ghost::SwitchedOn() { return eng::SettingsStore::Current().GetInt(SWITCH, 1) != 0; }

const Ghost* Ghost::OfRace() {
    const eng::GameObject* object = eng::Engine::Current().Find("Ghost");
    return object ? object->GetComponent<Ghost>() : nullptr;
}

void Ghost::Update() {
    if (!looked_) Load();
    if (HasTrack() && !SwitchedOn()) Leave();
}

// Once the flow controller has picked the level (before any frame's updates). A replay that
// cannot be read leaves the race without a ghost; the next best race replaces it.
void Ghost::Load() {
    const GameManager* flow = Reach::Flow();
    if (!flow) return;
    looked_ = true;
    if (!SwitchedOn()) return;
    const eng::SettingsStore& settings = eng::SettingsStore::Current();
    const int level = flow->CurrentLevelData().id;
    const std::filesystem::path file = ReplayFile(settings.File().parent_path(), level);
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;
    std::string problem;
    if (const std::optional<eng::Replay> replay = eng::ReadReplayFile(file, problem))
        track_ = TrackOf(*replay, level);
    else
        eng::Log("Ghost: the best race's replay " + file.string() + " cannot be played: " + problem);
    if (track_.empty()) return;
    Place(0);
    if (body) body->SetActive(true);
}

// Its pin goes with it, as the pin shows only a ghost with a track.
void Ghost::Leave() {
    track_.clear();
    if (body) body->SetActive(false);
}

void Ghost::FixedUpdate() {
    if (track_.empty()) return;
    if (!going_) {
        if (!Reach::InPhase(GamePhase::Play)) return;
        going_ = true;
        const Player* car = Reach::Car();
        lineZ_ = car && car->Owner().Parent() ? car->Owner().Parent()->Position().z : track_.front()[2];
    }
    if (step_ >= track_.size()) {
        if (body) body->SetActive(false);
        return;
    }
    Place(step_++);
}

void Ghost::Place(size_t step) {
    const std::vector<float>& pose = track_[step];
    if (pose.size() != POSE_SIZE) return;
    Owner().localPosition = eng::Vec3(pose[0], pose[1], pose[2]);
    Owner().localRotation = glm::normalize(eng::Quat(pose[6], pose[3], pose[4], pose[5]));
}

float Ghost::Progress(float trackLength) const {
    if (!going_ || trackLength <= 0.0f) return 0.0f;
    progress_ = std::max(progress_, std::clamp((Owner().Position().z - lineZ_) / trackLength, 0.0f, 1.0f));
    return progress_;
}
