#pragma once
#include "platform/math/Math.h"

namespace scenes {

struct PlaySceneParts;

// The opponent's lane: a straight path from `start` along +Z for `length` metres.
struct OpponentLane {
    eng::Vec3 start{-4.0f, 0.0f, 0.0f};
    float length = 600.0f;
};

// The pacer, wired into the flow controller's aiSpace: `aiSpace` → its first child, the
// opponent, with a PathFollower on the lane path (standing still until green, stopping at the
// lane's end) and the AiCar whose wheels are the pacer body's four wheels. The body is blue,
// so it never passes for the player's car.
void BuildPlayOpponent(PlaySceneParts& parts, const OpponentLane& lane = {});

}  // namespace scenes
