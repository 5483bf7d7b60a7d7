#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Component.h"

// The ghost of the level's best race: a translucent copy of the player's car that drives the
// poses kept with that race's replay in the data folder, step for step from green, in the
// player's lane. It has no body, collider or trace of its own, so the race never feels it.
// The settings switch "Ghost" (an int, 1 unless set) turns it off with 0: switched off in the
// middle of a race, the ghost leaves that race at once.
class Ghost : public eng::Component {
public:
    static constexpr const char* SWITCH = "Ghost";
    static constexpr float OPACITY = 0.35f;

    static bool SwitchedOn();

    // Where the replay of `level`'s best race is kept: "replays/level_<level>.json".
    static std::filesystem::path ReplayFile(const std::filesystem::path& dataFolder, int level);
    // The ghost of the race, or null.
    static const Ghost* OfRace();

    // The translucent copy of the car, shown while the ghost has a track to drive.
    eng::Ref<eng::GameObject> body;

    // Loads the track once the race's level is known.
    void Update() override;
    void FixedUpdate() override;

    bool HasTrack() const { return !track_.empty(); }
    // How far down the strip the ghost has come, as a share of `trackLength` from the line
    // (never going back, like the player's pin).
    float Progress(float trackLength) const;

private:
    void Load();
    void Leave();
    void Place(size_t step);

    std::vector<std::vector<float>> track_;
    bool looked_ = false;
    bool going_ = false;
    size_t step_ = 0;
    float lineZ_ = 0.0f;
    mutable float progress_ = 0.0f;
};
