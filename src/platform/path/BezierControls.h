#pragma once
#include <vector>

#include "platform/math/Math.h"

namespace eng {

// Control points placed automatically, so a path passes smoothly through its anchors.
class BezierControls {
public:
    // Anchors → anchor, control, control, anchor, …: at each inner anchor the path runs
    // parallel to the line between its neighbours, with the controls a third of the way to
    // them; the end controls aim at the neighbouring control. Evenly spaced anchors on a line
    // give a straight path at even speed.
    static std::vector<Vec3> FromAnchors(const std::vector<Vec3>& anchors);
};

}  // namespace eng
