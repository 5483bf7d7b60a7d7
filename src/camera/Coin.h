#pragma once
#include "platform/core/Component.h"

// A coin on the track (its object also carries a trigger volume): the car bursts it into an
// effect. It adds no money.
class Coin : public eng::Component {
public:
    eng::Ref<eng::GameObject> fx;  // burst effect template

    // Only the car (tagged "Player") takes the coin.
    void OnTriggerEnter(eng::Collider& other) override;
};
