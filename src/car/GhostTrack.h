#pragma once
#include <vector>

#include "platform/core/Component.h"

// The player car's pose after every physics step from green to the end of the run-out, on the car object, for the ghost
// of a best race to drive: position x y z and rotation x y z w, rounded to the millimetre and
// to 1e-4 (a ghost needs no more, and the kept replay stays small). It only watches.
class GhostTrack : public eng::Component {
public:
    // The track of the race's car, or null.
    static const GhostTrack* OfRace();

    const std::vector<std::vector<float>>& Poses() const { return poses_; }

    void FixedUpdate() override;

private:
    std::vector<std::vector<float>> poses_;
    bool going_ = false;
    bool ended_ = false;
};
