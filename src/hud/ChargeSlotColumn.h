#pragma once
#include "platform/core/Component.h"

// Keeps the nitro charge slots in a column, the last slot lowest: of n slots, slot k sits
// (n - k) × spacing above the column's origin. The slots are copied in at the start of the
// race, as many as the car's gears ask for, so the column lays them out every frame. The
// charge fly-in aims at the same places (60 apart, from the column's origin).
class ChargeSlotColumn : public eng::Component {
public:
    float spacing = 60.0f;

    void LateUpdate() override;
};
