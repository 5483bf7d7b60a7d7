#include "app/ShiftRules.h"

#include "data/CarRankData.h"

namespace app::shift_rules {

bool InWindow(float speed, const CarRankData& leaving, const CarRankData& next) {
    return speed >= next.minSpeed && speed >= leaving.minRightSwitchSpeed && speed <= leaving.maxRightSwitchSpeed;
}

bool WhenAccepted(float speed, const CarRankData& /*leaving*/, const CarRankData& next) {
    return speed >= next.minSpeed;
}

bool AboveWindow(float speed, const CarRankData& leaving, const CarRankData& next) {
    return speed >= next.minSpeed && speed > leaving.maxRightSwitchSpeed;
}

bool Never(float /*speed*/, const CarRankData& /*leaving*/, const CarRankData& /*next*/) { return false; }

}  // namespace app::shift_rules
