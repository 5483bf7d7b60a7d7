#pragma once
#include "platform/core/Component.h"

// Lays the nitro icons out as a row centred on their container, however many there are: the
// nitro panel only adds them in order.
class NitrogenIconRow : public eng::Component {
public:
    float spacing = 120.0f;  // canvas units from one icon's centre to the next

    void LateUpdate() override;
};
