#pragma once
#include <vector>

#include "platform/path/SampledPath.h"

namespace eng {

// Turns a chain of cubic segments into evenly spaced samples no more than maxSpacing apart.
// The points are anchor, control, control, anchor, … (3 × segments + 1); rolls holds one
// angle in degrees per anchor. The up of the first sample is startUp made square to the
// path; from there it is carried along without twisting (rotation-minimising frames), then
// turned about forward by the roll blended between the anchors.
class PathSampler {
public:
    static SampledPath Sample(const std::vector<Vec3>& points, const std::vector<float>& rolls, const Vec3& startUp,
                              float maxSpacing);
};

}  // namespace eng
