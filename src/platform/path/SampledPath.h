#pragma once
#include <vector>

#include "platform/path/EndOfPath.h"
#include "platform/path/PathSample.h"

namespace eng {

// A path as evenly spaced samples with their distances; positions and directions between two
// samples blend linearly. Distances beyond the ends follow an EndOfPath instruction.
class SampledPath {
public:
    SampledPath() = default;
    // samples[i].distance must be i × spacing.
    SampledPath(std::vector<PathSample> samples, float spacing);

    float Length() const;
    float Spacing() const { return spacing_; }
    const std::vector<PathSample>& Samples() const { return samples_; }

    // The distance in [0, Length()] that a distance stands for under the instruction.
    float Resolve(float distance, EndOfPath end) const;
    Vec3 PointAt(float distance, EndOfPath end) const;
    // Forward along the tangent, up along the path's normal.
    Quat RotationAt(float distance, EndOfPath end) const;
    float ClosestDistance(const Vec3& point) const;

private:
    // A run of CHUNK chords and the box round their ends, grown by BOX_MARGIN: no point of
    // those chords is nearer a point than the box is.
    struct Chunk {
        Vec3 low;
        Vec3 high;
    };
    static constexpr size_t CHUNK = 64;
    static constexpr float BOX_MARGIN = 0.05f;  // m, far above float rounding at track sizes

    // The sample before the distance and the fraction of the way to the next one.
    size_t Locate(float distance, float& fraction) const;
    void BuildChunks();
    // The squared distance to the nearest chord of chunk k, and where along the path it is;
    // of chords equally near, the first. best and bestDistance carry over from earlier chunks.
    void NearestInChunk(size_t k, const Vec3& point, float& best, float& bestDistance) const;

    std::vector<PathSample> samples_;
    float spacing_ = 0.0f;
    std::vector<Chunk> chunks_;
};

}  // namespace eng
