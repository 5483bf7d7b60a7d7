#pragma once

namespace scenes {

struct PlaySceneParts;

// The pacer, wired into the flow controller's aiSpace: `aiSpace` → its first child, the
// opponent, with a PathFollower on a straight path down the opponent's lane of the strip, nose
// on the start line (standing still until green, stopping at the end of the strip) and the AiCar whose wheels are the
// pacer body's four wheels. The body is blue, so it never passes for the player's car.
void BuildPlayOpponent(PlaySceneParts& parts);

}  // namespace scenes
