#include "app/ShiftRules.h"

#include "data/CarRankData.h"
#include "hud/ShiftRating.h"

namespace app::shift_rules {

// The players judge a shift as the gear panel rates it and the gear model accepts it.

bool InWindow(float speed, const CarRankData& leaving, const CarRankData& next) {
    return RateShift(speed, &leaving, &next) == ShiftRating::Perfect;
}

bool WhenAccepted(float speed, const CarRankData& /*leaving*/, const CarRankData& next) {
    return next.AcceptsShiftAt(speed);
}

bool AboveWindow(float speed, const CarRankData& leaving, const CarRankData& next) {
    return RateShift(speed, &leaving, &next) == ShiftRating::Late;
}

bool Never(float /*speed*/, const CarRankData& /*leaving*/, const CarRankData& /*next*/) { return false; }

}  // namespace app::shift_rules
