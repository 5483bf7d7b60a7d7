#pragma once

struct CarRankData;

namespace app {

// When a player shifts up: `speed` in km/h, `leaving` the bands of the engaged gear, `next`
// those of the gear above. A shift below next.minSpeed would be refused, so no rule takes it.
using ShiftRule = bool (*)(float speed, const CarRankData& leaving, const CarRankData& next);

namespace shift_rules {
// Inside the engaged gear's right-switch window, both ends included: a perfect shift.
bool InWindow(float speed, const CarRankData& leaving, const CarRankData& next);
// As soon as the next gear accepts.
bool WhenAccepted(float speed, const CarRankData& leaving, const CarRankData& next);
// Just over the window: a late shift.
bool AboveWindow(float speed, const CarRankData& leaving, const CarRankData& next);
// Never: the engine is held in gear until it blows.
bool Never(float speed, const CarRankData& leaving, const CarRankData& next);
}  // namespace shift_rules

}  // namespace app
