/*
 * Checks a path's geometry as callers see it: its length, the point and rotation at a distance,
 * and the distance nearest to a given point. A test sets anchors or raw control points on the
 * fixture's path, then compares the answers with figures worked out by hand or with the path's own
 * samples. Later tests cover the object's transform, paths too short to have a direction, and the
 * signal that tells subscribers of a change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/path/PathFixture.h"

namespace {
using eng::BezierPath;
using eng::EndOfPath;
using eng::Quat;
using eng::Vec3;

using BezierPathTest = PathFixture;

// The tolerance bounds the length of the whole difference, not each axis. A NaN in either vector
// fails as well, since no comparison with NaN holds.
void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance, const std::string& what = "") {
    EXPECT_LT(glm::length(actual - expected), tolerance)
        << what << " (" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

// A jump: up over a crest 3 m high and down again over 20 m, with a kink to the side.
const std::vector<Vec3> JUMP{{0, 0, 0}, {1, 3, 10}, {0, 0, 20}, {4, 0, 30}};

// With two anchors the derived controls must leave the curve straight, so the arc length equals
// the distance between the ends. The lengths run from 0.05 m, shorter than one usual sample step,
// up to 200 m.
TEST_F(BezierPathTest, StraightTwoAnchorLengthIsTheAnchorsDistance) {
    struct Case {
        Vec3 a, b;
    };
    for (const Case& c : {Case{{0, 0, 0}, {0, 0, 10}}, Case{{1, 2, 3}, {-40, 7, 120}}, Case{{0, 0, 0}, {0, 0, 200}},
                          Case{{0, 0, 0}, {0.05f, 0, 0}}}) {
        path->SetAnchors({c.a, c.b});
        EXPECT_NEAR(path->Length(), glm::length(c.b - c.a), 1e-3f);
        ExpectNear(path->PointAtDistance(path->Length(), EndOfPath::Stop), c.b, 1e-3f);
    }
}

TEST_F(BezierPathTest, ArcLengthOfACurveIsMeasuredAlongIt) {
    // The usual cubic for a quarter circle of radius 10 (within 0.03 % of the circle).
    const float k = 10.0f * 4.0f / 3.0f * (std::numbers::sqrt2_v<float> - 1.0f);
    // SetPoints takes the controls as given, here the two middle points with k about 5.52, whereas
    // SetAnchors is given anchors only.
    path->SetPoints({{10, 0, 0}, {10, 0, k}, {k, 0, 10}, {0, 0, 10}});
    // A quarter of the circumference is about 15.71; the straight line between the ends would be
    // only 14.14.
    EXPECT_NEAR(path->Length(), 10.0f * std::numbers::pi_v<float> / 2.0f, 0.01f);
}

TEST_F(BezierPathTest, SamplesAreEvenlySpacedNoMoreThanATenthOfAMetreApart) {
    path->SetAnchors(JUMP);
    const auto& samples = path->Sampled().Samples();
    const float spacing = path->Sampled().Spacing();
    // JUMP covers 30 m in z alone, so steps of at most 0.1 m need more than 300 samples.
    ASSERT_GT(samples.size(), 300u);
    EXPECT_LE(spacing, BezierPath::MAX_SPACING);
    for (size_t i = 1; i < samples.size(); ++i) {
        EXPECT_NEAR(samples[i].distance, spacing * static_cast<float>(i), 1e-3f);
        const float chord = glm::length(samples[i].position - samples[i - 1].position);
        // A chord cannot be longer than the arc it spans, apart from rounding. The lower bound of
        // 99 % catches samples bunched together by the curve parameter.
        EXPECT_LE(chord, spacing + 1e-5f);
        EXPECT_GT(chord, spacing * 0.99f);  // even along the curve, not in the curve parameter
    }
    ExpectNear(samples.back().position, JUMP.back(), 1e-4f);
}

TEST_F(BezierPathTest, DistanceBeyondEitherEndFollowsTheInstruction) {
    path->SetAnchors({{0, 0, 0}, {0, 0, 10}});
    struct Case {
        float distance, loop, reverse, stop;
    };
    // On this 10 m path, 25 loops to 25 - 20 = 5; reversed it goes 10 out, 10 back and 5 out
    // again, also 5; stopped it stays at 10. For -13, looping gives -13 + 20 = 7, and reversing
    // runs 13, which is 3 back from the far end, so 7. Exactly 10 loops to the start but is the
    // end for the other two.
    for (const Case& c : {Case{5, 5, 5, 5}, Case{12, 2, 8, 10}, Case{25, 5, 5, 10}, Case{-3, 7, 3, 0},
                          Case{-13, 7, 7, 0}, Case{10, 0, 10, 10}, Case{0, 0, 0, 0}}) {
        EXPECT_NEAR(path->PointAtDistance(c.distance, EndOfPath::Loop).z, c.loop, 1e-3f) << c.distance;
        EXPECT_NEAR(path->PointAtDistance(c.distance, EndOfPath::Reverse).z, c.reverse, 1e-3f) << c.distance;
        EXPECT_NEAR(path->PointAtDistance(c.distance, EndOfPath::Stop).z, c.stop, 1e-3f) << c.distance;
    }
    // Pins the numeric values, so reordering the enumerators fails here.
    EXPECT_EQ(static_cast<int>(EndOfPath::Loop), 0);
    EXPECT_EQ(static_cast<int>(EndOfPath::Reverse), 1);
    EXPECT_EQ(static_cast<int>(EndOfPath::Stop), 2);
}

TEST_F(BezierPathTest, ClosestDistanceOfAPointBesideThePath) {
    path->SetAnchors(JUMP);
    const float length = path->Length();
    for (float d : {0.5f, 3.3f, 11.7f, 21.0f, length - 0.2f}) {
        const Quat frame = path->RotationAtDistance(d, EndOfPath::Stop);
        // The offset is sideways and up in the path's own frame, with nothing along forward, so
        // the nearest point of the path should still be the one at d.
        const Vec3 beside = path->PointAtDistance(d, EndOfPath::Stop) + frame * Vec3(0.3f, 0.2f, 0.0f);
        EXPECT_NEAR(path->ClosestDistanceAlongPath(beside), d, 0.01f) << d;
    }
    // Points before the start or past the end are held to the ends: 0 and the full length.
    EXPECT_NEAR(path->ClosestDistanceAlongPath(Vec3(0, 0, -5)), 0.0f, 1e-4f);
    EXPECT_NEAR(path->ClosestDistanceAlongPath(Vec3(8, 0, 40)), length, 1e-3f);
}

TEST_F(BezierPathTest, RotationFacesAlongTheTangentWithThePathsUp) {
    path->SetAnchors({{0, 0, 0}, {10, 0, 0}});
    const Quat along = path->RotationAtDistance(4.0f);
    ExpectNear(along * Vec3(0, 0, 1), Vec3(1, 0, 0), 1e-4f, "forward");
    ExpectNear(along * Vec3(0, 1, 0), Vec3(0, 1, 0), 1e-4f, "up");

    path->SetAnchors(JUMP);
    const float length = path->Length();
    // Keeps 0.25 m clear of both ends, so the two points 0.05 m either side that give the tangent
    // lie on the path and no end rule comes into play.
    for (float d = 0.25f; d < length - 0.25f; d += 1.0f) {
        const Quat r = path->RotationAtDistance(d);
        const Vec3 tangent = glm::normalize(path->PointAtDistance(d + 0.05f) - path->PointAtDistance(d - 0.05f));
        ExpectNear(r * Vec3(0, 0, 1), tangent, 2e-3f, "forward at " + std::to_string(d));
        EXPECT_GT((r * Vec3(0, 1, 0)).y, 0.9f) << "the jump keeps its up upward at " << d;
    }
}

TEST_F(BezierPathTest, RollTurnsTheUpAboutTheForward) {
    path->SetAnchors({{0, 0, 0}, {0, 0, 10}});
    path->SetAnchorRolls({90.0f, 90.0f});
    const Quat rolled = path->RotationAtDistance(5.0f);
    ExpectNear(rolled * Vec3(0, 1, 0), eng::Euler(0, 0, 90) * Vec3(0, 1, 0), 1e-4f, "rolled up");
    ExpectNear(rolled * Vec3(0, 0, 1), Vec3(0, 0, 1), 1e-4f, "forward");

    // Blended between the anchors; an anchor without a roll has none.
    for (const std::vector<float>& rolls : {std::vector<float>{0.0f, 90.0f}, std::vector<float>{90.0f}}) {
        path->SetAnchorRolls(rolls);
        const Quat half = path->RotationAtDistance(5.0f);
        EXPECT_NEAR(eng::Angle(half * Vec3(0, 1, 0), Vec3(0, 1, 0)), 45.0f, 0.5f);
    }
}

TEST_F(BezierPathTest, PathFollowsItsObjectsTransform) {
    path->SetAnchors({{0, 0, 0}, {0, 0, 10}});
    EXPECT_NEAR(path->Length(), 10.0f, 1e-3f);
    // Only the object is changed and the path is not told, so its next answers must take up the
    // new transform by themselves.
    track->localPosition = Vec3(5, 0, 0);
    track->localRotation = eng::Euler(0, 90, 0);
    // The turn of 90 degrees about y carries +z to +x, so the local end (0, 0, 10) lands at 5 + 10
    // = 15 on x.
    ExpectNear(path->PointAtDistance(10.0f, EndOfPath::Stop), Vec3(15, 0, 0), 1e-3f, "moved end");
    ExpectNear(path->RotationAtDistance(2.0f) * Vec3(0, 0, 1), Vec3(1, 0, 0), 1e-4f, "turned forward");
    // The path now starts at x = 5, so x = 9 is 4 m along; the 1 m of height does not count.
    EXPECT_NEAR(path->ClosestDistanceAlongPath(Vec3(9, 1, 0)), 4.0f, 1e-3f);
    track->localScale = Vec3(2);
    // Lengths are in world units, so a scale of 2 turns 10 m into 20.
    EXPECT_NEAR(path->Length(), 20.0f, 2e-3f);
}

TEST_F(BezierPathTest, EmptyAndSingleAnchorPathsAnswerOnePoint) {
    track->localPosition = Vec3(3, 0, 0);
    EXPECT_EQ(path->Length(), 0.0f);
    // With no anchors, the object's own position is the answer.
    ExpectNear(path->PointAtDistance(5.0f), Vec3(3, 0, 0), 1e-6f, "empty");
    path->SetAnchors({{1, 2, 3}});
    ExpectNear(path->PointAtDistance(-5.0f, EndOfPath::Reverse), Vec3(4, 2, 3), 1e-6f, "single");
    EXPECT_EQ(path->ClosestDistanceAlongPath(Vec3(100, 0, 0)), 0.0f);
    const Quat r = path->RotationAtDistance(1.0f);
    // There is no direction to face, yet the rotation must still be a unit quaternion and not NaN
    // from normalizing a zero vector.
    EXPECT_NEAR(glm::length(r), 1.0f, 1e-5f);
    path->SetAnchors({{0, 0, 0}, {0, 0, 10}});
    // A NaN distance is answered with the start of the path.
    ExpectNear(path->PointAtDistance(std::nanf(""), EndOfPath::Loop), Vec3(3, 0, 0), 1e-6f, "not a number");
}

TEST_F(BezierPathTest, PathUpdatedReachesLiveSubscribersOnly) {
    path->SetAnchors({{0, 0, 0}, {0, 0, 10}});
    eng::GameObject* a = engine.ActiveScene().CreateObject("a");
    eng::GameObject* b = engine.ActiveScene().CreateObject("b");
    a->localPosition = Vec3(0.5f, 0, 4);
    float aDistance = 0.0f;
    int bCalls = 0;
    // Queries the path from inside the callback, so the signal may go out only once the new shape
    // can be measured. With the start moved to z = 2, the object at z = 4 must read 2.
    const auto aId = path->SubscribePathUpdated(a, [&] { aDistance = path->ClosestDistanceAlongPath(a->Position()); });
    path->SubscribePathUpdated(b, [&] { ++bCalls; });

    path->SetAnchors({{0, 0, 2}, {0, 0, 12}});
    EXPECT_NEAR(aDistance, 2.0f, 1e-3f);
    EXPECT_EQ(bCalls, 1);

    eng::Destroy(b);
    // Runs a frame after Destroy, so b is gone by the next change and its callback must stay
    // silent.
    engine.Frame(1.0 / 60);
    path->SetAnchorRolls({10.0f});
    EXPECT_EQ(bCalls, 1);

    path->UnsubscribePathUpdated(aId);
    // Unsubscribing the same id twice must do no harm.
    path->UnsubscribePathUpdated(aId);
    // A real distance is never negative, so any further call would overwrite this mark.
    aDistance = -1.0f;
    path->SetAnchors({{0, 0, 0}, {0, 0, 10}});
    EXPECT_EQ(aDistance, -1.0f);
}

TEST_F(BezierPathTest, SubscriberMayUnsubscribeWhileCalled) {
    eng::GameObject* a = engine.ActiveScene().CreateObject("a");
    int calls = 0;
    eng::PathUpdatedSignal::Id id = 0;
    // The callback captures id by reference because it is assigned only after subscribing. It
    // removes its own entry while the signal is calling it, which the signal's walk over its
    // subscribers must survive.
    id = path->SubscribePathUpdated(a, [&] {
        ++calls;
        path->UnsubscribePathUpdated(id);
    });
    path->SetAnchors({{0, 0, 0}, {0, 0, 10}});
    path->SetAnchors({{0, 0, 0}, {0, 0, 11}});
    EXPECT_EQ(calls, 1);
}

TEST_F(BezierPathTest, ACopiedPathKeepsItsShapeButNotTheSubscribers) {
    path->SetAnchors(JUMP);
    int calls = 0;
    path->SubscribePathUpdated(track, [&] { ++calls; });
    eng::GameObject* copy = eng::Instantiate(*track);
    auto* copied = copy->GetComponent<BezierPath>();
    EXPECT_NEAR(copied->Length(), path->Length(), 1e-4f);
    // Changes only the copy. A subscriber carried over to it would be called here.
    copied->SetAnchors({{0, 0, 0}, {0, 0, 1}});
    EXPECT_EQ(calls, 0);
}

}  // namespace
