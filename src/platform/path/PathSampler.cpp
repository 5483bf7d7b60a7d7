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

// A place on the chain: segment index plus the curve parameter in it, as one number.
struct ArcPoint {
    double distance;
    double u;
};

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

// The points of one segment's fine walk, from its step 1 to its end, as CubicBezier::Point
// makes them: the same products and sums in the same order, so the same bits, but over plain
// arrays that the compiler works through several steps at a time.
struct FineWalk {
    std::vector<float> x, y, z;

    void Walk(const CubicBezier& c, int steps) {
        x.resize(static_cast<size_t>(steps));
        y.resize(x.size());
        z.resize(x.size());
        for (int k = 1; k <= steps; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(steps);
            const float u = 1.0f - t;
            const float w0 = u * u * u;
            const float w1 = 3.0f * u * u * t;
            const float w2 = 3.0f * u * t * t;
            const float w3 = t * t * t;
            const auto i = static_cast<size_t>(k - 1);
            x[i] = c.p0.x * w0 + c.p1.x * w1 + c.p2.x * w2 + c.p3.x * w3;
            y[i] = c.p0.y * w0 + c.p1.y * w1 + c.p2.y * w2 + c.p3.y * w3;
            z[i] = c.p0.z * w0 + c.p1.z * w1 + c.p2.z * w2 + c.p3.z * w3;
        }
    }
};

// Arc length against the chain parameter, measured on a fine walk (glm::length of each step,
// summed in double).
std::vector<ArcPoint> MeasureArc(const Chain& chain) {
    std::vector<int> steps(chain.SegmentCount());
    size_t total = 1;
    for (size_t s = 0; s < steps.size(); ++s) total += static_cast<size_t>(steps[s] = FineSteps(chain.Segment(s)));
    std::vector<ArcPoint> arc(total, ArcPoint{0.0, 0.0});
    FineWalk walk;
    Vec3 previous = chain.Segment(0).p0;
    size_t at = 0;
    for (size_t s = 0; s < steps.size(); ++s) {
        walk.Walk(chain.Segment(s), steps[s]);
        for (int k = 1; k <= steps[s]; ++k, ++at) {
            const auto i = static_cast<size_t>(k - 1);
            const Vec3 p(walk.x[i], walk.y[i], walk.z[i]);
            const double u = static_cast<double>(s) + static_cast<double>(k) / steps[s];
            arc[at + 1] = {arc[at].distance + glm::length(p - previous), u};
            previous = p;
        }
    }
    return arc;
}

// The arc table of the last chain measured: a path is sampled again with other rolls while its
// points stay (a track levelled after it is laid), and rolls do not change arc length.
const std::vector<ArcPoint>& MeasureArcOnce(const std::vector<Vec3>& points, const Chain& chain) {
    static std::vector<Vec3> lastPoints;
    static std::vector<ArcPoint> lastArc;
    const bool same = points.size() == lastPoints.size() &&
                      std::memcmp(points.data(), lastPoints.data(), points.size() * sizeof(Vec3)) == 0;
    if (!same || lastArc.empty()) {
        lastArc = MeasureArc(chain);
        lastPoints = points;
    }
    return lastArc;
}

// The chain parameter at each distance i × spacing, walking the arc table once.
std::vector<double> EvenParameters(const std::vector<ArcPoint>& arc, size_t count, double spacing) {
    std::vector<double> us(count + 1);
    size_t k = 0;
    for (size_t i = 0; i <= count; ++i) {
        const double target = spacing * static_cast<double>(i);
        while (k + 2 < arc.size() && arc[k + 1].distance < target) ++k;
        const ArcPoint& a = arc[k];
        const ArcPoint& b = arc[std::min(k + 1, arc.size() - 1)];
        const double span = b.distance - a.distance;
        const double f = span > 0.0 ? std::clamp((target - a.distance) / span, 0.0, 1.0) : 0.0;
        us[i] = a.u + (b.u - a.u) * f;
    }
    us.back() = arc.back().u;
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
}  // namespace

SampledPath PathSampler::Sample(const std::vector<Vec3>& points, const std::vector<float>& rolls, const Vec3& startUp,
                                float maxSpacing) {
    if (points.empty()) return SampledPath();
    const Chain chain(points, rolls);
    if (chain.SegmentCount() == 0) return SampledPath({PathSample{points.front()}}, 0.0f);

    const std::vector<ArcPoint>& arc = MeasureArcOnce(points, chain);
    const double length = arc.back().distance;
    const size_t count = std::max<size_t>(1, static_cast<size_t>(std::ceil(length / maxSpacing)));
    const double spacing = length / static_cast<double>(count);
    const std::vector<double> us = EvenParameters(arc, count, spacing);

    std::vector<PathSample> samples(us.size());
    Vec3 forward = chain.Forward(chain.At(0.0), Vec3(0, 0, 1));
    Vec3 normal = SquareTo(forward, startUp);
    for (size_t i = 0; i < us.size(); ++i) {
        PathSample& s = samples[i];
        const Chain::Place at = chain.At(us[i]);
        s.position = chain.Point(at);
        s.distance = static_cast<float>(spacing * static_cast<double>(i));
        s.forward = forward = chain.Forward(at, forward);
        if (i > 0) normal = CarryNormal(samples[i - 1], normal, s.position, s.forward);
        s.up = AngleAxis(chain.Roll(at), s.forward) * normal;
    }
    return SampledPath(std::move(samples), static_cast<float>(spacing));
}

}  // namespace eng
