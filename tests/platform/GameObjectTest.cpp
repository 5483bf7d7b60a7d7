/*
 * Tests the object tree: component and name lookups, world poses through parents, reparenting and
 * activity. The fixture loads a chain of root, middle and leaf, and the tests change local values
 * or links and then ask for the result. A pose stamp is a number that stays the same while an
 * object's world pose needs no rebuilding and changes when something at or above the object does.
 * The parameterised test compares the engine's pose with one worked out step by step from the
 * local values.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/Probe.h"

using eng::GameObject;
using eng::Mat4;
using eng::Vec3;
using probe::Probe;

namespace {

class Marker : public eng::Component {};

class GameObjectTest : public probe::EngineTest {
protected:
    // The scene owns these objects; the pointers are valid only while it stays loaded.
    GameObject* root = nullptr;
    GameObject* middle = nullptr;
    GameObject* leaf = nullptr;

    void SetUp() override {
        Load([this](eng::Scene& s) {
            root = s.CreateObject("root");
            middle = root->CreateChild("middle");
            leaf = middle->CreateChild("leaf");
        });
    }
};

// The middle object has no marker of its own, which separates the searches: upwards finds the
// root's, downwards finds the leaf's. Both searches begin with the object itself, and the list of
// descendants puts parents first.
TEST_F(GameObjectTest, FindsComponentsOnItselfItsAncestorsAndItsDescendants) {
    auto* top = root->AddComponent<Marker>();
    auto* bottom = leaf->AddComponent<Marker>();
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), bottom);
    EXPECT_EQ(middle->GetComponentInParent<Marker>(), top);
    EXPECT_EQ(middle->GetComponentInChildren<Marker>(), bottom);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{top, bottom}));
    EXPECT_EQ(middle->GetComponent<Marker>(), nullptr);
}

// An inactive object is hidden from scene-wide searches and from component searches without the
// extra flag, whereas FindChild still reaches it.
TEST_F(GameObjectTest, DescendantSearchSkipsInactiveObjectsUnlessAskedNot) {
    auto* bottom = leaf->AddComponent<Marker>();
    leaf->tag = "jump";
    EXPECT_EQ(engine.ActiveScene().FindWithTag("jump"), leaf);
    leaf->SetActive(false);
    EXPECT_EQ(engine.ActiveScene().FindWithTag("jump"), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), bottom);
    EXPECT_EQ(engine.Find("leaf"), nullptr);
    EXPECT_EQ(root->FindChild("leaf"), leaf);
}

TEST_F(GameObjectTest, ComponentWaitingToBeDestroyedIsNoLongerFound) {
    auto* m = leaf->AddComponent<Marker>();
    // Destroy only marks the component here. Lookups pass over it at once, and the list of
    // components drops it during the next frame.
    eng::Destroy(m);
    EXPECT_EQ(leaf->GetComponent<Marker>(), nullptr);
    Frame();
    EXPECT_TRUE(leaf->Components().empty());
}

TEST_F(GameObjectTest, WorldPoseComesThroughTheParents) {
    root->localPosition = Vec3(10, 0, 0);
    root->localRotation = eng::Euler(0, 90, 0);
    middle->localPosition = Vec3(0, 0, 2);
    middle->localScale = Vec3(2.0f);
    leaf->localPosition = Vec3(0, 1, 0);

    // From the leaf upwards: (0,1,0) scaled by 2 is (0,2,0), moved by the middle is (0,2,2),
    // turned 90 degrees about y is (2,2,0), and moved by the root is (12,2,0). The same turn
    // carries the forward axis from z to x.
    const Vec3 p = leaf->Position();
    EXPECT_NEAR(p.x, 12.0f, 1e-4f);
    EXPECT_NEAR(p.y, 2.0f, 1e-4f);
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(leaf->Forward() - Vec3(1, 0, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(root->InverseTransformPoint(root->TransformPoint(Vec3(1, 2, 3))) - Vec3(1, 2, 3)), 0.0f,
                1e-4f);
}

TEST_F(GameObjectTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    root->localPosition = Vec3(5, 0, 0);
    GameObject* other = engine.ActiveScene().CreateObject("other");
    other->localPosition = Vec3(0, 0, 7);
    leaf->localPosition = Vec3(1, 0, 0);

    // The world position stays at 5 + 1 = 6 on x, so under a parent at z = 7 the local position
    // becomes (6,0,-7).
    leaf->SetParent(other);
    EXPECT_NEAR(glm::length(leaf->Position() - Vec3(6, 0, 0)), 0.0f, 1e-4f);
    EXPECT_EQ(leaf->Parent(), other);
    EXPECT_EQ(middle->ChildCount(), 0u);

    // With false the local numbers are kept instead, so the leaf jumps in the world to (11,0,-7).
    leaf->SetParent(root, false);
    EXPECT_NEAR(glm::length(leaf->localPosition - Vec3(6, 0, -7)), 0.0f, 1e-4f);
    leaf->SetParent(nullptr);
    EXPECT_EQ(leaf->Parent(), nullptr);
    // A detached object joins the end of the scene's list of roots.
    EXPECT_EQ(engine.ActiveScene().Roots().back().get(), leaf);
}

TEST_F(GameObjectTest, WorldPoseIsKeptWhileNothingBelowTheRootChanges) {
    root->localPosition = Vec3(1, 2, 3);
    const uint64_t stamp = leaf->PoseStamp();
    const uint64_t middleStamp = middle->PoseStamp();
    const Vec3 position = leaf->Position();
    // Written again with the same values: nothing to rebuild.
    root->localPosition = Vec3(1, 2, 3);
    // What counts is whether a value differs, not whether it was written.
    leaf->localScale = Vec3(1.0f);
    EXPECT_EQ(leaf->PoseStamp(), stamp);
    EXPECT_EQ(middle->PoseStamp(), middleStamp);
    EXPECT_EQ(leaf->Position(), position);
}

TEST_F(GameObjectTest, APoseBatchAnswersEveryQueryAndTheNextBatchSeesWhatMovedBetween) {
    GameObject* sibling = middle->CreateChild("sibling");
    sibling->localPosition = Vec3(0, 0, 1);
    leaf->localPosition = Vec3(2, 0, 0);
    root->localPosition = Vec3(1, 0, 0);
    Vec3 leafBefore;
    {
        // Queries within a batch may share work, so nothing is moved while one is open. The inner
        // scope closes this batch before the root moves, and the second batch must not reuse its
        // answers: the leaf goes from (3,0,0) to (3,5,0).
        const GameObject::PoseBatch batch;
        leafBefore = leaf->Position();
        EXPECT_EQ(sibling->Position(), Vec3(1, 0, 1));
        EXPECT_EQ(leaf->Position(), leafBefore);
    }
    root->localPosition = Vec3(1, 5, 0);
    const GameObject::PoseBatch batch;
    EXPECT_EQ(leaf->Position(), leafBefore + Vec3(0, 5, 0));
    EXPECT_EQ(sibling->Position(), Vec3(1, 5, 1));
}

struct PoseChange {
    const char* name;
    std::function<void(GameObject& root, GameObject& middle, GameObject& leaf, GameObject& other)> apply;
};

// GoogleTest finds this by argument lookup and prints the case by name instead of as raw bytes.
void PrintTo(const PoseChange& change, std::ostream* out) { *out << change.name; }

class WorldPoseChange : public GameObjectTest, public testing::WithParamInterface<PoseChange> {};

// Whatever changes at or above the leaf, it gets a new stamp and the pose a fresh walk up the
// parents gives, bit for bit.
TEST_P(WorldPoseChange, IsSeenBelowIt) {
    GameObject* other = engine.ActiveScene().CreateObject("other");
    other->localPosition = Vec3(0, 0, 4);
    root->localRotation = eng::Euler(0, 30, 0);
    middle->localPosition = Vec3(0, 1, 0);
    leaf->localPosition = Vec3(2, 0, 0);
    const uint64_t before = leaf->PoseStamp();

    GetParam().apply(*root, *middle, *leaf, *other);

    EXPECT_NE(leaf->PoseStamp(), before);
    // Matrices are multiplied in the order parent times child, from the leaf up. The comparison
    // below is exact, so a different grouping of the same products could fail it through rounding
    // alone.
    Mat4 walked = eng::TRS(leaf->localPosition, leaf->localRotation, leaf->localScale);
    eng::Quat rotation = leaf->localRotation;
    for (const GameObject* o = leaf->Parent(); o; o = o->Parent()) {
        walked = eng::TRS(o->localPosition, o->localRotation, o->localScale) * walked;
        rotation = o->localRotation * rotation;
    }
    EXPECT_EQ(leaf->LocalToWorld(), walked);
    EXPECT_EQ(leaf->Rotation(), rotation);
}

// The negative zero case matters because -0.0f == 0.0f holds: a plain comparison of values would
// see no change, yet the bits differ and a new stamp is expected. The two parent changes pass
// false, so the local values stay and only the link differs.
INSTANTIATE_TEST_SUITE_P(
    Changes, WorldPoseChange,
    testing::Values(
        PoseChange{"RootMoved", [](GameObject& r, auto&, auto&, auto&) { r.localPosition.x += 3.0f; }},
        PoseChange{"RootTurned", [](GameObject& r, auto&, auto&, auto&) { r.localRotation = eng::Euler(0, 60, 0); }},
        PoseChange{"MiddleScaled", [](auto&, GameObject& m, auto&, auto&) { m.localScale = Vec3(2.0f); }},
        PoseChange{"LeafMoved", [](auto&, auto&, GameObject& l, auto&) { l.localPosition.y = 5.0f; }},
        PoseChange{"ZeroTurnedNegative", [](auto&, auto&, GameObject& l, auto&) { l.localPosition.z = -0.0f; }},
        PoseChange{"Reparented", [](auto&, auto&, GameObject& l, GameObject& o) { l.SetParent(&o, false); }},
        PoseChange{"MadeARoot", [](auto&, auto&, GameObject& l, auto&) { l.SetParent(nullptr, false); }}),
    [](const testing::TestParamInfo<PoseChange>& info) { return std::string(info.param.name); });

TEST_F(GameObjectTest, MovingUnderAnInactiveParentDeactivatesAndEndsRoutines) {
    Probe* p = Add(leaf, "leaf");
    p->StartRoutine(probe::NoteEvery(p, eng::Wait::NextFrame(), "Tick"));
    GameObject* hidden = engine.ActiveScene().CreateObject("hidden");
    hidden->SetActive(false);
    leaf->SetParent(hidden);
    // The leaf keeps its own active flag and is inactive only through its parent. That is enough
    // to end its routines at once, before another frame runs.
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    EXPECT_TRUE(leaf->ActiveSelf());
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
    EXPECT_EQ(probe::IndexOf(Frame(), "leaf.Update"), -1);
}

}  // namespace
