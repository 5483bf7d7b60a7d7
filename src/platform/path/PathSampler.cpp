#include "platform/path/PathSampler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/path/CubicBezier.h"

namespace eng {
namespace {
// The fine walk along each segment that arc length is measured on.
constexpr float FINE_STEP = 0.01f;
constexpr int MIN_FINE_STEPS = 16;
constexpr int MAX_FINE_STEPS = 100000;
constexpr float TINY = 1e-6f;

class Chain {
public:
    Chain(const std::vector<Vec3>& points, const std::vector<float>& rolls) : rolls_(rolls) {
        for (size_t i = 0; i + 3 < points.size(); i += 3)
            segments_.push_back(CubicBezier{points[i], points[i + 1], points[i + 2], points[i + 3]});
    }

    size_t SegmentCount() const { return segments_.size(); }
    const CubicBezier& Segment(size_t i) const { return segments_[i]; }

    // A place on the chain: its segment and the curve parameter in it.
    struct Place {
        size_t segment;
        float t;
    };

    Place At(double u) const {
        const double last = static_cast<double>(segments_.size() - 1);
        const double s = std::clamp(std::floor(u), 0.0, last);
        return Place{static_cast<size_t>(s), static_cast<float>(std::clamp(u - s, 0.0, 1.0))};
    }

    Vec3 Point(const Place& at) const { return segments_[at.segment].Point(at.t); }

    Vec3 Forward(const Place& at, const Vec3& previous) const {
        const CubicBezier& segment = segments_[at.segment];
        Vec3 d = segment.Derivative(at.t);
        // Where a control sits on its anchor the derivative vanishes: look a little either side.
        if (glm::length(d) < TINY)
            d = segment.Point(std::min(at.t + 1e-3f, 1.0f)) - segment.Point(std::max(at.t - 1e-3f, 0.0f));
        return glm::length(d) < TINY ? previous : glm::normalize(d);
    }

    float Roll(const Place& at) const {
        const float a = AnchorRoll(at.segment);
        return a + (AnchorRoll(at.segment + 1) - a) * at.t;
    }

private:
    float AnchorRoll(size_t anchor) const { return anchor < rolls_.size() ? rolls_[anchor] : 0.0f; }

    std::vector<CubicBezier> segments_;
    const std::vector<float>& rolls_;
};

int FineSteps(const CubicBezier& segment) {
    const float estimate = segment.ControlLength() / FINE_STEP;
    return std::clamp(static_cast<int>(std::ceil(estimate)), MIN_FINE_STEPS, MAX_FINE_STEPS);
}

// One segment's fine walk, from its step 1 to its end: each point as CubicBezier::Point
// makes it and each step's length as glm::length measures it, the same products and sums in
// the same order, so the same bits, but over plain arrays that the compiler works through
// several steps at a time.
struct FineWalk {
    std::vector<float> x, y, z, step;

    void Walk(const CubicBezier& c, int steps, const Vec3& from) {
        const auto count = static_cast<size_t>(steps);
        x.resize(count + 1);
        y.resize(x.size());
        z.resize(x.size());
        step.resize(count);
        x[0] = from.x;
        y[0] = from.y;
        z[0] = from.z;
        for (int k = 1; k <= steps; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(steps);
            const float u = 1.0f - t;
            const float w0 = u * u * u;
            const float w1 = 3.0f * u * u * t;
            const float w2 = 3.0f * u * t * t;
            const float w3 = t * t * t;
            const auto i = static_cast<size_t>(k);
            x[i] = c.p0.x * w0 + c.p1.x * w1 + c.p2.x * w2 + c.p3.x * w3;
            y[i] = c.p0.y * w0 + c.p1.y * w1 + c.p2.y * w2 + c.p3.y * w3;
            z[i] = c.p0.z * w0 + c.p1.z * w1 + c.p2.z * w2 + c.p3.z * w3;
        }
        for (size_t i = 0; i < count; ++i) {
            const float dx = x[i + 1] - x[i];
            const float dy = y[i + 1] - y[i];
            const float dz = z[i + 1] - z[i];
            step[i] = std::sqrt(dx * dx + dy * dy + dz * dz);
        }
    }
};

// Arc length against the chain parameter, measured on a fine walk (the length of each step,
// summed in double): distance[j] is the length up to step j of the whole walk, whose step k
// of segment s is step first[s] + k, at the chain parameter s + k / steps[s].
struct Arc {
    std::vector<int> steps;
    std::vector<size_t> first;
    std::vector<double> distance;

    double Length() const { return distance.back(); }
    // The chain parameter at step j, for a segment cursor s kept at or before j's segment.
    double ParameterAt(size_t j, size_t& s) const {
        if (j == 0) return 0.0;
        while (j > first[s] + static_cast<size_t>(steps[s])) ++s;
        return static_cast<double>(s) + static_cast<double>(j - first[s]) / steps[s];
    }
};

Arc MeasureArc(const Chain& chain) {
    Arc arc;
    arc.steps.resize(chain.SegmentCount());
    arc.first.resize(chain.SegmentCount());
    size_t total = 1;
    for (size_t s = 0; s < arc.steps.size(); ++s) {
        arc.first[s] = total - 1;
        total += static_cast<size_t>(arc.steps[s] = FineSteps(chain.Segment(s)));
    }
    arc.distance.assign(total, 0.0);
    FineWalk walk;
    Vec3 previous = chain.Segment(0).p0;
    double* distance = arc.distance.data();
    for (size_t s = 0; s < arc.steps.size(); ++s) {
        walk.Walk(chain.Segment(s), arc.steps[s], previous);
        for (const float step : walk.step) {
            distance[1] = distance[0] + step;
            ++distance;
        }
        previous = Vec3(walk.x.back(), walk.y.back(), walk.z.back());
    }
    return arc;
}

// The chain parameter at each distance i × spacing, walking the arc table once.
std::vector<double> EvenParameters(const Arc& arc, size_t count, double spacing) {
    const std::vector<double>& distance = arc.distance;
    std::vector<double> us(count + 1);
    size_t k = 0;
    size_t segment = 0;
    for (size_t i = 0; i <= count; ++i) {
        const double target = spacing * static_cast<double>(i);
        while (k + 2 < distance.size() && distance[k + 1] < target) ++k;
        const size_t next = std::min(k + 1, distance.size() - 1);
        const double span = distance[next] - distance[k];
        const double f = span > 0.0 ? std::clamp((target - distance[k]) / span, 0.0, 1.0) : 0.0;
        const double a = arc.ParameterAt(k, segment);
        size_t nextSegment = segment;
        const double b = arc.ParameterAt(next, nextSegment);
        us[i] = a + (b - a) * f;
    }
    size_t last = 0;
    us.back() = arc.ParameterAt(distance.size() - 1, last);
    return us;
}

Vec3 SquareTo(const Vec3& forward, const Vec3& up) {
    Vec3 n = up - forward * glm::dot(up, forward);
    if (glm::length(n) < TINY) n = glm::cross(forward, std::fabs(forward.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0));
    return glm::normalize(n);
}

// The double-reflection step: carries the normal from one sample to the next without twist.
Vec3 CarryNormal(const PathSample& from, const Vec3& normal, const Vec3& toPosition, const Vec3& toForward) {
    const Vec3 v1 = toPosition - from.position;
    const float c1 = glm::dot(v1, v1);
    if (c1 < TINY * TINY) return SquareTo(toForward, normal);
    const Vec3 reflectedNormal = normal - v1 * (2.0f / c1 * glm::dot(v1, normal));
    const Vec3 reflectedForward = from.forward - v1 * (2.0f / c1 * glm::dot(v1, from.forward));
    const Vec3 v2 = toForward - reflectedForward;
    const float c2 = glm::dot(v2, v2);
    const Vec3 carried =
        c2 < TINY * TINY ? reflectedNormal : reflectedNormal - v2 * (2.0f / c2 * glm::dot(v2, reflectedNormal));
    return SquareTo(toForward, carried);
}

// A chain's samples before their rolls, each with its up the normal carried to it: a path is
// sampled again with other rolls while its points stay (a track levelled after it is laid),
// and rolls change nothing else.
struct Unrolled {
    std::vector<Vec3> points;
    Vec3 startUp{0.0f};
    float maxSpacing = 0.0f;
    double spacing = 0.0;
    std::vector<double> us;
    std::vector<PathSample> samples;

    bool SampledFrom(const std::vector<Vec3>& from, const Vec3& up, float spacingAtMost) const {
        return !samples.empty() && from.size() == points.size() &&
               std::memcmp(from.data(), points.data(), from.size() * sizeof(Vec3)) == 0 &&
               std::memcmp(&up, &startUp, sizeof(Vec3)) == 0 &&
               std::memcmp(&spacingAtMost, &maxSpacing, sizeof(float)) == 0;
    }

    void Sample(const Chain& chain) {
        const Arc arc = MeasureArc(chain);
        const double length = arc.Length();
        const size_t count = std::max<size_t>(1, static_cast<size_t>(std::ceil(length / maxSpacing)));
        spacing = length / static_cast<double>(count);
        us = EvenParameters(arc, count, spacing);
        samples.assign(us.size(), PathSample{});
        Vec3 forward = chain.Forward(chain.At(0.0), Vec3(0, 0, 1));
        Vec3 normal = SquareTo(forward, startUp);
        for (size_t i = 0; i < us.size(); ++i) {
            PathSample& s = samples[i];
            const Chain::Place at = chain.At(us[i]);
            s.position = chain.Point(at);
            s.distance = static_cast<float>(spacing * static_cast<double>(i));
            s.forward = forward = chain.Forward(at, forward);
            if (i > 0) normal = CarryNormal(samples[i - 1], normal, s.position, s.forward);
            s.up = normal;
        }
    }
};

// The last chain's, kept for its next sampling.
const Unrolled& UnrolledOnce(const std::vector<Vec3>& points, const Chain& chain, const Vec3& startUp,
                             float maxSpacing) {
    static Unrolled last;
    if (!last.SampledFrom(points, startUp, maxSpacing)) {
        last.points = points;
        last.startUp = startUp;
        last.maxSpacing = maxSpacing;
        last.Sample(chain);
    }
    return last;
}

}  // namespace

SampledPath PathSampler::Sample(const std::vector<Vec3>& points, const std::vector<float>& rolls, const Vec3& startUp,
                                float maxSpacing) {
    if (points.empty()) return SampledPath();
    const Chain chain(points, rolls);
    if (chain.SegmentCount() == 0) return SampledPath({PathSample{points.front()}}, 0.0f);
    const Unrolled& unrolled = UnrolledOnce(points, chain, startUp, maxSpacing);
    std::vector<PathSample> samples = unrolled.samples;
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i].up = AngleAxis(chain.Roll(chain.At(unrolled.us[i])), samples[i].forward) * samples[i].up;
    return SampledPath(std::move(samples), static_cast<float>(unrolled.spacing));
}

}  // namespace eng
