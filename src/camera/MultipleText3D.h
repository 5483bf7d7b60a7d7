#pragma once
#include "platform/core/Component.h"

// A group of 3D multiplier labels along the run-out, numbered once at start-up.
class MultipleText3D : public eng::Component {
public:
    static constexpr int FROM_ONE = 1;     // X1, X2, X3, ...
    static constexpr int FROM_TWENTY = 2;  // X20, X21, X22, ...

    // Numbering scheme; any other value leaves the labels as the scene wrote them.
    int index = FROM_ONE;

    void Start() override;
};
