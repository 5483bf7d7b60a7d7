#pragma once

namespace scenes {

struct PlaySceneParts;

// The player's car of the cars file on the start line: carrier (path follower, no path) → car
// (rigid body, colliders, tag "Player", Player, PlayerMove, four driven wheels) → body pivot →
// body model, with the effects the car controller switches. The shipped tuning pulls away in
// gear 1 within about 1.7 s to its window and reaches a six-gear car's top window before the
// end of the strip.
//
// Builds the car in the player's lane with its nose on the start line and makes it the flow
// controller's player. Needs the strip (BuildPlayTrack) first, for its end marker.
void BuildPlayCar(PlaySceneParts& parts);

}  // namespace scenes
