#pragma once
#include "car/Ghost.h"
#include "platform/core/Component.h"

namespace eng {
class RectTransform;
}

// The ghost's pin on the race progress bar, beside the player's and the opponent's: on the bar,
// it moves `pin` as the player's is measured, and shows it only while the race has a ghost.
class GhostPin : public eng::Component {
public:
    eng::Ref<eng::RectTransform> pin;
    eng::Ref<Ghost> ghost;

    void LateUpdate() override;
};
