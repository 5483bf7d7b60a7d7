#include <gtest/gtest.h>

#include "platform/Probe.h"

using eng::GameObject;
using eng::Vec3;
using probe::Probe;

namespace {

class Marker : public eng::Component {};

class GameObjectTest : public probe::EngineTest {
protected:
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

TEST_F(GameObjectTest, FindsComponentsOnItselfItsAncestorsAndItsDescendants) {
    auto* top = root->AddComponent<Marker>();
    auto* bottom = leaf->AddComponent<Marker>();
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), bottom);
    EXPECT_EQ(middle->GetComponentInParent<Marker>(), top);
    EXPECT_EQ(middle->GetComponentInChildren<Marker>(), bottom);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{top, bottom}));
    EXPECT_EQ(middle->GetComponent<Marker>(), nullptr);
}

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

    leaf->SetParent(other);
    EXPECT_NEAR(glm::length(leaf->Position() - Vec3(6, 0, 0)), 0.0f, 1e-4f);
    EXPECT_EQ(leaf->Parent(), other);
    EXPECT_EQ(middle->ChildCount(), 0u);

    leaf->SetParent(root, false);
    EXPECT_NEAR(glm::length(leaf->localPosition - Vec3(6, 0, -7)), 0.0f, 1e-4f);
    leaf->SetParent(nullptr);
    EXPECT_EQ(leaf->Parent(), nullptr);
    EXPECT_EQ(engine.ActiveScene().Roots().back().get(), leaf);
}

TEST_F(GameObjectTest, MovingUnderAnInactiveParentDeactivatesAndEndsRoutines) {
    Probe* p = Add(leaf, "leaf");
    p->StartRoutine(probe::NoteEvery(p, eng::Wait::NextFrame(), "Tick"));
    GameObject* hidden = engine.ActiveScene().CreateObject("hidden");
    hidden->SetActive(false);
    leaf->SetParent(hidden);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    EXPECT_TRUE(leaf->ActiveSelf());
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
    EXPECT_EQ(probe::IndexOf(Frame(), "leaf.Update"), -1);
}

}  // namespace
