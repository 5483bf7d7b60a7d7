#include <gtest/gtest.h>

#include "app/ShiftRules.h"
#include "data/CarRankData.h"

namespace {

// Gear 2: minSpeed 20, right-switch window [80, 90]; gear 3 accepts from 55 km/h.
CarRankData Leaving() {
    CarRankData gear;
    gear.minSpeed = 20.0f;
    gear.minIncreaseSpeed = 40.0f;
    gear.minRightSwitchSpeed = 80.0f;
    gear.maxRightSwitchSpeed = 90.0f;
    gear.maxSpeed = 100.0f;
    return gear;
}

CarRankData Next() {
    CarRankData gear;
    gear.minSpeed = 55.0f;
    return gear;
}

struct RuleCase {
    float speed;
    bool inWindow;
    bool whenAccepted;
    bool aboveWindow;
};

}  // namespace

// The players shift on the game's own rating (perfect inside the window, late above it) and on
// the gear model's acceptance.
TEST(ShiftRules, FollowTheGamesRatingAndAcceptance) {
    const RuleCase cases[] = {
        {54.99f, false, false, false}, {55.0f, false, true, false}, {79.99f, false, true, false},
        {80.0f, true, true, false},    {90.0f, true, true, false},  {90.01f, false, true, true},
    };
    for (const RuleCase& c : cases) {
        EXPECT_EQ(app::shift_rules::InWindow(c.speed, Leaving(), Next()), c.inWindow) << c.speed;
        EXPECT_EQ(app::shift_rules::WhenAccepted(c.speed, Leaving(), Next()), c.whenAccepted) << c.speed;
        EXPECT_EQ(app::shift_rules::AboveWindow(c.speed, Leaving(), Next()), c.aboveWindow) << c.speed;
        EXPECT_FALSE(app::shift_rules::Never(c.speed, Leaving(), Next())) << c.speed;
    }
}
