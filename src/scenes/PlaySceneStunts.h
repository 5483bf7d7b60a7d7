#pragma once

namespace scenes {

struct PlaySceneParts;

// The stunt show past the drag strip, laid out from the strip's end (the car controller's
// track_1_end) along +Z: the ramp with its "jump" marker; three jump paths (fast, middle,
// slow) that land on the start of their perform tracks; three banked perform tracks on the
// camera's shared track material, each with its "perform_path" marker and the solid boxes the
// camera's ray finds; the "finish" marker where the tracks come down to the run-out; the
// run-out with its multiplier boards, coins and a marshal's watcher; and the "path_end"
// marker with its confetti cannons. Wires the car controller's jump and perform paths and
// its confetti.
void BuildPlayStunts(PlaySceneParts& parts);

}  // namespace scenes
