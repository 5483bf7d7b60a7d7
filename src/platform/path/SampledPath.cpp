/*
 * Answers queries on a sampled path. Queries by distance pass through Resolve, which brings the
 * distance onto the path, and then Locate, which divides by the spacing to index the samples
 * without a search; that works only while the samples are evenly spaced. The closest-point query
 * uses boxes built once in the constructor, so samples_ must not change afterwards without
 * rebuilding chunks_.
 */
#include "platform/path/SampledPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

SampledPath::SampledPath(std::vector<PathSample> samples, float spacing)
    : samples_(std::move(samples)), spacing_(spacing) {
    BuildChunks();
}

void SampledPath::BuildChunks() {
    if (samples_.size() < 2) return;
    const size_t chords = samples_.size() - 1;
    for (size_t first = 0; first < chords; first += CHUNK) {
        // Neighbouring chunks share a sample, so no chord falls between them: 100 samples have 99
        // chords, and the chunks span samples 0 to 64 and 64 to 99.
        const size_t last = std::min(first + CHUNK, chords);  // the end of its last chord
        Chunk chunk{samples_[first].position, samples_[first].position};
        for (size_t i = first + 1; i <= last; ++i) {
            chunk.low = glm::min(chunk.low, samples_[i].position);
            chunk.high = glm::max(chunk.high, samples_[i].position);
        }
        chunk.low -= Vec3(BOX_MARGIN);
        chunk.high += Vec3(BOX_MARGIN);
        chunks_.push_back(chunk);
    }
}

float SampledPath::Length() const { return samples_.empty() ? 0.0f : samples_.back().distance; }

float SampledPath::Resolve(float distance, EndOfPath end) const {
    const float length = Length();
    // A zero length would make fmod return NaN below, and a NaN or infinite distance has no place
    // on the path.
    if (length <= 0.0f || !std::isfinite(distance)) return 0.0f;
    switch (end) {
        case EndOfPath::Loop: {
            const float d = std::fmod(distance, length);
            // fmod keeps the sign of the distance: on a 10 m path -3 stays -3 and is moved up to
            // 7. Exactly 10 gives 0, the start.
            return d < 0.0f ? d + length : d;
        }
        case EndOfPath::Reverse: {
            float d = std::fmod(distance, 2.0f * length);
            if (d < 0.0f) d += 2.0f * length;
            // One period is the way there and back. On a 10 m path 13 gives 7, and -3 becomes 17
            // and then 3.
            return d > length ? 2.0f * length - d : d;
        }
        case EndOfPath::Stop: break;
    }
    return std::clamp(distance, 0.0f, length);
}

size_t SampledPath::Locate(float distance, float& fraction) const {
    fraction = 0.0f;
    if (samples_.size() < 2 || spacing_ <= 0.0f) return 0;
    const float steps = distance / spacing_;
    // Stopping at the last sample but one leaves a next sample to blend towards. With 5 samples 2
    // m apart, 8 m is 4 steps, which gives index 3 and fraction 1, the very end.
    const size_t i = std::min(static_cast<size_t>(std::max(0.0f, steps)), samples_.size() - 2);
    fraction = std::clamp(steps - static_cast<float>(i), 0.0f, 1.0f);
    return i;
}

Vec3 SampledPath::PointAt(float distance, EndOfPath end) const {
    if (samples_.empty()) return Vec3(0.0f);
    float f;
    const size_t i = Locate(Resolve(distance, end), f);
    // A path of one sample has no next one to blend with.
    if (i + 1 >= samples_.size()) return samples_[i].position;
    return samples_[i].position + (samples_[i + 1].position - samples_[i].position) * f;
}

Quat SampledPath::RotationAt(float distance, EndOfPath end) const {
    if (samples_.empty()) return Quat(1, 0, 0, 0);
    float f;
    const size_t i = Locate(Resolve(distance, end), f);
    const PathSample& a = samples_[i];
    const PathSample& b = samples_[std::min(i + 1, samples_.size() - 1)];
    return LookRotation(a.forward + (b.forward - a.forward) * f, a.up + (b.up - a.up) * f);
}

void SampledPath::NearestInChunk(size_t k, const Vec3& point, float& best, float& bestDistance) const {
    const size_t end = std::min((k + 1) * CHUNK, samples_.size() - 1);
    for (size_t i = k * CHUNK; i < end; ++i) {
        const Vec3 a = samples_[i].position;
        const Vec3 chord = samples_[i + 1].position - a;
        const float chord2 = glm::dot(chord, chord);
        // Two samples in the same place make a chord of no length; its start stands for it, which
        // avoids dividing by zero.
        const float t = chord2 > 0.0f ? std::clamp(glm::dot(point - a, chord) / chord2, 0.0f, 1.0f) : 0.0f;
        const Vec3 offset = point - (a + chord * t);
        const float d2 = glm::dot(offset, offset);
        if (d2 < best) {
            best = d2;
            bestDistance = samples_[i].distance + (samples_[i + 1].distance - samples_[i].distance) * t;
        }
    }
}

// The first chord of least distance, as a walk over every chord finds it; chunks whose box
// lies farther than a chord already known are skipped, as none of theirs can be as near.
float SampledPath::ClosestDistance(const Vec3& point) const {
    if (samples_.size() < 2) return 0.0f;
    std::vector<float> boxDistance(chunks_.size());
    size_t nearest = 0;
    for (size_t k = 0; k < chunks_.size(); ++k) {
        // How far the point lies outside the box on each axis, 0 where it is within: for a box
        // from 0 to 2, a coordinate of 5 gives max(-5, 3, 0) = 3.
        const Vec3 outside = glm::max(glm::max(chunks_[k].low - point, point - chunks_[k].high), Vec3(0.0f));
        boxDistance[k] = glm::dot(outside, outside);
        if (boxDistance[k] < boxDistance[nearest]) nearest = k;
    }
    // The chunk with the nearest box is walked first just to get a tight bound. Its result is not
    // kept as the answer, since an earlier chunk may hold a chord equally near; the second pass
    // starts afresh in path order.
    float bound = std::numeric_limits<float>::max();
    float ignored = 0.0f;
    NearestInChunk(nearest, point, bound, ignored);
    float best = std::numeric_limits<float>::max();
    float bestDistance = 0.0f;
    // A box exactly at the bound is still walked, as it can hold such an equal chord.
    for (size_t k = 0; k < chunks_.size(); ++k)
        if (!(boxDistance[k] > bound)) NearestInChunk(k, point, best, bestDistance);
    return bestDistance;
}

}  // namespace eng
