#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/path/PathFixture.h"
#include "platform/path/SampleCache.h"

namespace {
using eng::SampleCache;
using eng::Vec3;

using SampleCacheTest = PathFixture;

// A climbing circle of radius 30 m: every point of its axis is equally far from the whole path.
std::vector<Vec3> Carousel() {
    std::vector<Vec3> anchors;
    for (int k = 0; k <= 8; ++k) {
        const float a = glm::radians(45.0f * static_cast<float>(k));
        anchors.push_back(Vec3(30.0f * std::cos(a), 2.0f * static_cast<float>(k), 30.0f * std::sin(a)));
    }
    return anchors;
}

// The first chord of least distance over every chord: what the path must answer, exactly.
float WalkEveryChord(const eng::SampledPath& sampled, const Vec3& point) {
    const auto& s = sampled.Samples();
    float best = std::numeric_limits<float>::max();
    float at = 0.0f;
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        const Vec3 chord = s[i + 1].position - s[i].position;
        const float chord2 = glm::dot(chord, chord);
        const float t = chord2 > 0.0f ? std::clamp(glm::dot(point - s[i].position, chord) / chord2, 0.0f, 1.0f) : 0.0f;
        const Vec3 offset = point - (s[i].position + chord * t);
        if (glm::dot(offset, offset) < best) {
            best = glm::dot(offset, offset);
            at = s[i].distance + (s[i + 1].distance - s[i].distance) * t;
        }
    }
    return at;
}

TEST_F(SampleCacheTest, APathBuiltAgainFromTheSameAnchorsSharesItsSamples) {
    path->SetAnchors(Carousel());
    const auto first = path->SharedSamples();
    eng::GameObject* again = engine.ActiveScene().CreateObject("again");
    auto* copy = again->AddComponent<eng::BezierPath>();
    copy->SetAnchors(Carousel());
    EXPECT_EQ(copy->SharedSamples(), first);

    copy->SetAnchorRolls({0.0f, 10.0f});
    EXPECT_NE(copy->SharedSamples(), first) << "another roll is another path";
    again->localPosition.y = 1.0f;
    copy->SetAnchorRolls({});
    EXPECT_NE(copy->SharedSamples(), first) << "the same anchors elsewhere in the world are another path";
    EXPECT_FLOAT_EQ(copy->Sampled().Samples().front().position.y, first->Samples().front().position.y + 1.0f);
}

TEST_F(SampleCacheTest, KeepsNoMoreThanItsLimitOfUnusedSamples) {
    SampleCache::Clear();
    // 2 km straights of 20,000 samples each, every one placed elsewhere.
    for (int i = 0; i < 15; ++i) {
        const float x = static_cast<float>(i);
        path->SetAnchors({Vec3(x, 0.0f, 0.0f), Vec3(x, 0.0f, 2000.0f)});
        EXPECT_GT(path->Sampled().Samples().size(), 20000u);
    }
    EXPECT_LE(SampleCache::KeptSamples(), 200000u);
    EXPECT_LT(SampleCache::KeptSets(), 15u);
    EXPECT_EQ(path->Sampled().Samples().back().position.x, 14.0f) << "the path in use keeps its samples";
}

TEST_F(SampleCacheTest, ClosestDistanceIsTheFirstNearestChordOfAWalkOverAll) {
    path->SetAnchors(Carousel());
    const eng::SampledPath& sampled = path->Sampled();
    const std::vector<Vec3> points{
        {0.0f, 8.0f, 0.0f},     // on the axis: every chord about as near, the first must win
        {0.0f, -50.0f, 0.0f},   // below the axis
        {30.0f, 0.0f, 0.0f},    // on the start
        {-30.0f, 8.0f, 0.1f},   // half way round
        {31.0f, 16.0f, -0.5f},  // beside the end, over the start
        {500.0f, 3.0f, -900.0f},
    };
    for (const Vec3& p : points)
        EXPECT_EQ(path->ClosestDistanceAlongPath(p), WalkEveryChord(sampled, p)) << p.x << " " << p.y << " " << p.z;
    EXPECT_EQ(path->ClosestDistanceAlongPath(Vec3(std::nanf(""), 0.0f, 0.0f)), 0.0f);
}

}  // namespace
