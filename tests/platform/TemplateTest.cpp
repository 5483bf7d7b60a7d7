/*
 * Checks that eng::Instantiate copies an object tree so that references into the tree point at the
 * copy's own parts, while references out of it stay as they were. SetUp builds a "car" with a
 * "wheel" child and fills two kinds of holder with references; each test then copies the car or
 * the wheel. When Awake runs is read from the calls log, which tests clear just before the step
 * they measure.
 */
#include <gtest/gtest.h>

#include "platform/Probe.h"

using eng::GameObject;
using eng::Ref;
using probe::IndexOf;
using probe::Probe;

namespace {

// Holds references into its own tree and out of it, as a template's components do.
class Holder : public eng::Component {
public:
    Ref<GameObject> self;
    Ref<GameObject> child;
    Ref<Probe> childProbe;
    Ref<GameObject> outside;
    std::vector<Ref<GameObject>> list;
    bool awokeSeeingOwnChild = false;

    // Records the state at the moment of Awake. Had child still pointed at the template's wheel,
    // its parent would be the template and not this owner, leaving the flag false.
    void Awake() override { awokeSeeingOwnChild = child && child->Parent() == &Owner(); }
};

// Copies its reference in the body of its copy constructor rather than in the member list.
class AssigningHolder : public eng::Component {
public:
    AssigningHolder() = default;
    // Only the base is copied in the member list, so child starts empty and gets its value by way
    // of a local that is gone when the body ends. Turning the reference must therefore survive
    // plain assignment too.
    AssigningHolder(const AssigningHolder& other) : Component(other) {
        Ref<GameObject> scratch;
        scratch = other.child;
        child = scratch;
    }
    Ref<GameObject> child;
};

class TemplateTest : public probe::EngineTest {
protected:
    GameObject* world = nullptr;
    GameObject* tpl = nullptr;
    GameObject* wheel = nullptr;

    void SetUp() override {
        Load([this](eng::Scene& s) {
            world = s.CreateObject("world");
            tpl = s.CreateObject("car");
            wheel = tpl->CreateChild("wheel");
            Add(wheel, "wheel");
            auto* h = tpl->AddComponent<Holder>();
            h->self = tpl;
            h->child = wheel;
            h->childProbe = wheel->GetComponent<Probe>();
            h->outside = world;
            // One entry inside the tree and one outside, so elements of a vector are checked both
            // ways.
            h->list = {wheel, world};
            tpl->AddComponent<AssigningHolder>()->child = wheel;
        });
    }
};

TEST_F(TemplateTest, CopyRefersToItsOwnPartsAndKeepsReferencesOutOfTheTree) {
    GameObject* copy = eng::Instantiate(*tpl);
    ASSERT_NE(copy, tpl);
    GameObject* copyWheel = copy->FindChild("wheel");
    ASSERT_NE(copyWheel, nullptr);
    ASSERT_NE(copyWheel, wheel);

    const auto* h = copy->GetComponent<Holder>();
    EXPECT_EQ(h->self.get(), copy);
    EXPECT_EQ(h->child.get(), copyWheel);
    EXPECT_EQ(h->childProbe.get(), copyWheel->GetComponent<Probe>());
    EXPECT_EQ(h->outside.get(), world);
    EXPECT_EQ(h->list[0].get(), copyWheel);
    EXPECT_EQ(h->list[1].get(), world);
    EXPECT_EQ(copy->GetComponent<AssigningHolder>()->child.get(), copyWheel);
    // Without a parent argument the copy lands beside its template.
    EXPECT_EQ(copy->Parent(), tpl->Parent());

    const auto* original = tpl->GetComponent<Holder>();
    EXPECT_EQ(original->child.get(), wheel) << "the template is left as it was";
}

TEST_F(TemplateTest, ActiveCopyAwakesInsideInstantiateWithItsReferencesAlreadyTurned) {
    // Drops what was logged while loading, so the exact comparison below covers Instantiate alone.
    calls.clear();
    GameObject* copy = eng::Instantiate(*tpl, world);
    // No frame has run yet, so both calls came from within Instantiate; Start waits for the Frame
    // below.
    EXPECT_EQ(calls, (probe::Calls{"wheel.Awake", "wheel.OnEnable"}));
    EXPECT_TRUE(copy->GetComponent<Holder>()->awokeSeeingOwnChild);
    EXPECT_EQ(copy->Parent(), world);
    EXPECT_EQ(copy->OwnerScene(), &engine.ActiveScene());
    EXPECT_NE(IndexOf(Frame(), "wheel.Start"), -1);
}

TEST_F(TemplateTest, CopyIsActiveExactlyWhenItsTemplateIs) {
    for (bool active : {true, false}) {
        tpl->SetActive(active);
        // Cleared after SetActive, so a line logged by switching the template itself is not
        // counted.
        calls.clear();
        GameObject* copy = eng::Instantiate(*tpl);
        EXPECT_EQ(copy->ActiveSelf(), active);
        EXPECT_EQ(IndexOf(calls, "wheel.Awake") != -1, active) << "active " << active;
    }
}

TEST_F(TemplateTest, InactiveCopyAwakesWhenActivated) {
    tpl->SetActive(false);
    GameObject* copy = eng::Instantiate(*tpl);
    calls.clear();
    copy->SetActive(true);
    // Index 0 means nothing was logged before Awake.
    EXPECT_EQ(IndexOf(calls, "wheel.Awake"), 0);
    EXPECT_TRUE(copy->GetComponent<Holder>()->awokeSeeingOwnChild);
}

TEST_F(TemplateTest, CopyOfAChildStaysUnderTheTemplatesParent) {
    GameObject* copy = eng::Instantiate(*wheel);
    EXPECT_EQ(copy->Parent(), tpl);
    // The original wheel and its copy.
    EXPECT_EQ(tpl->ChildCount(), 2u);
}

}  // namespace
