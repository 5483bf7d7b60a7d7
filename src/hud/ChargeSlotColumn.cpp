/*
 * Restacks the owner's children by index, overwriting their local positions each frame.
 */
#include "hud/ChargeSlotColumn.h"

void ChargeSlotColumn::LateUpdate() {
    const size_t count = Owner().ChildCount();
    for (size_t k = 0; k < count; ++k)
        Owner().Child(k)->localPosition = eng::Vec3(0.0f, spacing * static_cast<float>(count - k), 0.0f);
}
