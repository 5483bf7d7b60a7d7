#pragma once

namespace scenes {

struct PlaySceneParts;

// The drag strip of the strip file along +Z from the start line at z = 0: asphalt on its ground
// collider, two lanes, the start line, distance boards and the end-of-strip marker "track_1_end".
struct PlaySceneTrack {
    static constexpr const char* STRIP_END = "track_1_end";
};

void BuildPlayTrack(PlaySceneParts& parts);

}  // namespace scenes
