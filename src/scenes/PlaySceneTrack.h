#pragma once

namespace scenes {

struct PlaySceneParts;

// The drag strip along +Z from the start line at z = 0: asphalt on its ground collider, two
// lanes, the start line, distance boards and the end-of-strip marker "track_1_end".
struct PlaySceneTrack {
    static constexpr float TRACK_1_END_Z = 700.0f;  // m from the start line
    static constexpr float RUN_OFF = 400.0f;        // m of strip past the marker
    static constexpr float BEHIND_START = 60.0f;    // m of strip behind the line
    static constexpr float LANE_WIDTH = 4.0f;       // m
    // The player drives the right lane, so the chase camera's side views pass the opponent.
    static constexpr float PLAYER_LANE_X = 0.5f * LANE_WIDTH;
    static constexpr float OPPONENT_LANE_X = -0.5f * LANE_WIDTH;
    static constexpr const char* STRIP_END = "track_1_end";
};

void BuildPlayTrack(PlaySceneParts& parts);

}  // namespace scenes
