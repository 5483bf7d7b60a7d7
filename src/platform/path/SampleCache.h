#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/path/SampledPath.h"

namespace eng {

// Paths sampled before, kept by what they were sampled from (the world points, the rolls, the
// start up and the spacing, bit for bit), so a scene built again (every retry and next level)
// shares the samples of the last build instead of walking each track again. Sampling is a pure
// function of that key, so a sample set handed out again is exactly the one sampling would
// make. The least recently used sets go once the kept ones hold more than MAX_SAMPLES samples;
// sets still held by a path stay alive with it either way.
class SampleCache {
public:
    static constexpr size_t MAX_SAMPLES = 200000;

    static std::shared_ptr<const SampledPath> Sample(const std::vector<Vec3>& points, const std::vector<float>& rolls,
                                                     const Vec3& startUp, float maxSpacing);
    // Sample sets kept now, and their samples in all.
    static size_t KeptSets();
    static size_t KeptSamples();
    static void Clear();
};

}  // namespace eng
