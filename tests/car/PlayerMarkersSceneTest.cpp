/*
 * Measures the stunt stretch of a loaded scene: where jump paths start, where they and the tracks
 * pass through markers, and what lies under and beside them. A small fixture looks up tagged
 * objects and maps the numbers 1 to 3 to a jump path and its track. The geometry tests walk a path
 * by distance and ask at each point whether it is inside a marker's box, so path and marker have
 * to be moved together. Only the test of the boards and coins steps the world; the others read the
 * scene as loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camera/CameraManage.h"
#include "camera/Coin.h"
#include "camera/MultipleText3D.h"
#include "car/CarWorld.h"
#include "platform/fx/MeshRenderer.h"
#include "platform/fx/TextLabel3D.h"
#include "platform/path/BezierPath.h"
#include "platform/physics/BoxCollider.h"

// The stunt stretch as the play scene lays it out past the drag strip.
namespace {

using eng::Vec3;

constexpr float UP_TOLERANCE = 0.02f;  // m between paths meant to coincide

struct Stretch {
    CarWorld world{1};
    Player& player = *world.player;

    eng::GameObject& Tagged(const char* tag) { return *world.engine.ActiveScene().FindWithTag(tag); }
    // The marker is looked up by name among the track's children. The same constant is also the
    // tag of the track's solid boxes, so a search by tag could return one of those.
    eng::GameObject& MarkerOf(const eng::BezierPath& path) { return *path.Owner().FindChild(G::PERFORM_PATH); }
    // Callers pass 1 to 3; a number other than 1 or 2 selects the third track.
    const eng::BezierPath* Track(int n) const {
        return (n == 1 ? player.path1 : n == 2 ? player.path2 : player.path3).get();
    }
    const eng::BezierPath* JumpPath(int n) const {
        return (n == 1 ? player.jump1 : n == 2 ? player.jump2 : player.jump3).get();
    }
};

// Whether a point lies inside a marker's box (the car's own boxes reach further still).
bool Inside(const eng::GameObject& marker, const Vec3& world) {
    // In the marker's own frame a turned box becomes axis-aligned, so comparing with half the size
    // is enough. This takes the box to be centred on the object's origin, and a point exactly on a
    // face counts as inside.
    const Vec3 local = marker.InverseTransformPoint(world);
    const Vec3 half = marker.GetComponent<eng::BoxCollider>()->Size() * 0.5f;
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z;
}

// The first distance along the path whose point is inside the marker, or -1.
float FirstInside(const eng::BezierPath& path, const eng::GameObject& marker) {
    // The 0.25 m stride means the result can be up to that much past the true entry, and a
    // crossing shorter than the stride can be stepped over.
    for (float d = 0.0f; d <= path.Length(); d += 0.25f)
        if (Inside(marker, path.PointAtDistance(d, eng::EndOfPath::Stop))) return d;
    // Distances start at 0, so a negative value cannot be mistaken for an entry at the very start.
    return -1.0f;
}

TEST(StuntStretch, JumpPathsStartWhereTheCarMeetsTheRampAndRunThroughTheirTracksMarker) {
    Stretch s;
    const eng::GameObject& ramp = s.Tagged(G::JUMP);
    EXPECT_TRUE(ramp.GetComponent<eng::BoxCollider>()->IsTrigger());
    const Vec3 car = s.player.Owner().Position();
    for (int n = 1; n <= 3; ++n) {
        const eng::BezierPath& jump = *s.JumpPath(n);
        const Vec3 start = jump.PointAtDistance(0.0f, eng::EndOfPath::Stop);
        EXPECT_NEAR(start.x, car.x, 0.01f) << n;
        EXPECT_NEAR(start.y, car.y, 0.05f) << n;
        // The path begins 2.5 m before the ramp's centre, where the front of the car first touches
        // it.
        EXPECT_NEAR(start.z, ramp.Position().z - 2.5f, 0.01f) << n;
        const eng::GameObject& marker = s.MarkerOf(*s.Track(n));
        EXPECT_TRUE(marker.GetComponent<eng::BoxCollider>()->IsTrigger());
        const float reached = FirstInside(jump, marker);
        // Has to stop the test here: with -1 the next check would compare the path length plus 1
        // and could pass for a path that never enters the marker.
        ASSERT_GE(reached, 0.0f) << n;
        EXPECT_GT(jump.Length() - reached, 4.0f) << "the jump runs on through its marker " << n;
    }
}

TEST(StuntStretch, EachCarPicksItsTrackUpWhereItsJumpLands) {
    Stretch s;
    // Distances along tracks 1 and 2 at which the perform marker restarts the car; they have to
    // match the values the player uses.
    const float restart[] = {6.0f, 5.0f};
    for (int n = 1; n <= 2; ++n) {
        const eng::GameObject& marker = s.MarkerOf(*s.Track(n));
        const Vec3 landing = s.Track(n)->PointAtDistance(restart[n - 1], eng::EndOfPath::Stop);
        EXPECT_LT(glm::distance(landing, marker.Position()), 0.3f) << n;
        const float reached = FirstInside(*s.JumpPath(n), marker);
        // The car leaves the jump where it enters the marker and reappears at the landing point,
        // so this gap is the visible hop between the two paths.
        EXPECT_LT(glm::distance(s.JumpPath(n)->PointAtDistance(reached, eng::EndOfPath::Stop), landing), 3.0f) << n;
    }
    // The slow car keeps its distance: its jump is its track's own beginning.
    const eng::BezierPath& jump = *s.JumpPath(3);
    // Both paths are sampled at equal distances, so they must agree in length as well as shape.
    // The last 6 m of the jump are left out.
    for (float d = 0.0f; d < jump.Length() - 6.0f; d += 1.0f)
        ASSERT_LT(glm::distance(jump.PointAtDistance(d, eng::EndOfPath::Stop),
                                s.Track(3)->PointAtDistance(d, eng::EndOfPath::Stop)),
                  UP_TOLERANCE)
            << d;
}

TEST(StuntStretch, EveryTrackComesDownLevelThroughTheFinishOntoTheRunOut) {
    Stretch s;
    const eng::GameObject& finish = s.Tagged(G::FINISH);
    const eng::GameObject& end = s.Tagged(G::PATH_END);
    for (int n = 1; n <= 3; ++n) {
        const eng::BezierPath& track = *s.Track(n);
        const float d = FirstInside(track, finish);
        ASSERT_GE(d, 0.0f) << n;
        EXPECT_LT(d, track.Length() - 4.0f) << n;
        const eng::Quat frame = track.RotationAtDistance(d, eng::EndOfPath::Stop);
        // The car's up may lean about 8 degrees from vertical here, and the next check lets its
        // heading stray about 14 degrees from +z.
        EXPECT_GT((frame * Vec3(0, 1, 0)).y, 0.99f) << n;
        EXPECT_GT((frame * Vec3(0, 0, 1)).z, 0.97f) << n;
        // Level all the way except through the loop: banked at most 40 degrees.
        for (float x = 0.0f; x < track.Length(); x += 2.0f) {
            const eng::Quat r = track.RotationAtDistance(x, eng::EndOfPath::Stop);
            const Vec3 forward = r * Vec3(0, 0, 1);
            // A climb or dive steeper than 30 degrees (sine 0.5), or an up vector pointing down,
            // counts as part of the loop.
            if (std::abs(forward.y) > 0.5f || (r * Vec3(0, 1, 0)).y < 0.0f) continue;  // in a loop
            // The cosine of 40 degrees is about 0.766, so 0.76 leaves a little slack.
            EXPECT_GT((r * Vec3(0, 1, 0)).y, 0.76f) << n << " at " << x;
        }
    }
    // Road under the car from the finish to past the path end.
    const float x = finish.Position().x;
    for (float z = finish.Position().z + 1.0f; z < end.Position().z + 120.0f; z += 20.0f) {
        // The ray runs from 3 m above the road to 2 m below it, so a road slightly too low is
        // still hit and then reported by the height check.
        const auto hit = eng::Physics::Raycast(Vec3(x, 3.0f, z), Vec3(0, -1, 0), 5.0f);
        ASSERT_TRUE(hit) << z;
        EXPECT_NEAR(hit->point.y, 0.0f, 0.02f) << z;
    }
}

TEST(StuntStretch, TracksShareTheCamerasMaterialAndHaveSolidBoxesForItsRay) {
    Stretch s;
    const eng::MaterialHandle& shared = s.world.gm->cameraManage->material;
    ASSERT_TRUE(shared);
    for (int n = 1; n <= 3; ++n) {
        const eng::GameObject& track = s.Track(n)->Owner();
        size_t decks = 0, solids = 0;
        // Handles are compared, not looks: exactly one renderer per track has to share the
        // camera's material, so that a change to it shows on the deck.
        for (const auto* renderer : track.GetComponentsInChildren<eng::MeshRenderer>())
            if (renderer->material == shared) ++decks;
        // The trigger test leaves out the perform marker, which the car must pass through and not
        // hit.
        for (const auto* box : track.GetComponentsInChildren<eng::BoxCollider>())
            if (!box->IsTrigger() && box->Owner().tag == G::PERFORM_PATH) ++solids;
        EXPECT_EQ(decks, 1u) << n;
        EXPECT_GT(solids, 50u) << n;
        EXPECT_EQ(s.MarkerOf(*s.Track(n)).Parent(), &track);
    }
}

TEST(StuntStretch, RunOutHasItsNumberedBoardsAndCoins) {
    Stretch s;
    s.world.Step();
    std::vector<std::vector<std::string>> groups;
    for (const char* name : {"multiple_group_1", "multiple_group_2"}) {
        std::vector<std::string> texts;
        for (const auto* label : s.world.engine.Find(name)->GetComponentsInChildren<eng::TextLabel3D>())
            texts.push_back(label->text);
        groups.push_back(texts);
    }
    // The labels are collected in hierarchy order and compared as a list, so boards in another
    // order fail even when all the numbers are there.
    EXPECT_EQ(groups[0], (std::vector<std::string>{"X1", "X2", "X3", "X4", "X5", "X6", "X7", "X8"}));
    EXPECT_EQ(groups[1], (std::vector<std::string>{"X20", "X21", "X22", "X23", "X24", "X25", "X26", "X27"}));
    const auto coins = s.world.engine.Find("coins")->GetComponentsInChildren<Coin>();
    EXPECT_GE(coins.size(), 10u);
    for (const Coin* coin : coins) EXPECT_TRUE(coin->fx);
    EXPECT_EQ(s.player.confettiFx->Parent()->name, "stunts");
}

}  // namespace
