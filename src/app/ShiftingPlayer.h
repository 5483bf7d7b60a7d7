#pragma once
#include <string>

#include "app/AutoPlayer.h"
#include "app/ShiftRules.h"

namespace app {

// A player that puts the car in gear 1 at the lights (and again after a refused shift),
// shifts up by its rule on the strip and fires every nitro charge in the perform stretch.
class ShiftingPlayer : public AutoPlayer {
public:
    ShiftingPlayer(ShiftRule rule, std::string rewardControl) : rule_(rule), rewardControl_(std::move(rewardControl)) {}

    std::string RewardControl() const override { return rewardControl_; }
    void Race(const RaceView& view, HudPresser& hud) override;

private:
    void ShiftUp(const RaceView& view, HudPresser& hud) const;

    ShiftRule rule_;
    std::string rewardControl_;
};

}  // namespace app
