/*
 * Checks the order in which the engine calls components and its own slots within a frame. Load
 * builds a scene, Probe components and the slots write lines such as "p.Update" and "slot.Render"
 * into a shared list, and Frame runs one frame and returns its lines. Tests plant lambdas in a
 * probe's hooks to destroy, add, deactivate or swap things in the middle of a stage. They then
 * compare positions in the list, where IndexOf gives -1 for a line that is absent.
 */
#include <gtest/gtest.h>

#include "CaseName.h"
#include "platform/Probe.h"

using eng::GameObject;
using probe::Calls;
using probe::IndexOf;
using probe::NoteEvery;
using probe::Only;
using probe::Probe;

namespace {

class FrameOrderTest : public probe::EngineTest {};

TEST_F(FrameOrderTest, SceneAwakesEveryComponentParentsFirstBeforeAnyStart) {
    Load([&](eng::Scene& s) {
        GameObject* a = s.CreateObject("a");
        GameObject* a1 = a->CreateChild("a1");
        // Created child first: the order of creation must not matter, only the tree.
        Add(a1->CreateChild("a11"), "a11");
        Add(a1, "a1");
        Probe* pa = Add(a, "a");
        // This is set after Add, which is early enough only because no Awake runs while the scene
        // is still being built. The object b does not exist yet at this point either; the hook
        // finds it later.
        pa->onAwake = [this](Probe& p) {
            if (engine.Find("b") && engine.Find("b")->GetComponent<Probe>()) p.Note("SawB");
        };
        Add(s.CreateObject("b"), "b");
    });
    // A copy keeps the lines of loading apart from those of the first frame.
    Calls loading = calls;
    Frame();

    EXPECT_EQ(Only(loading, "Awake"), (Calls{"a.Awake", "a1.Awake", "a11.Awake", "b.Awake"}));
    EXPECT_NE(IndexOf(loading, "a.SawB"), -1) << "the whole scene exists before the first Awake";
    EXPECT_LT(IndexOf(loading, "b.Awake"), IndexOf(loading, "slot.OnSceneLoaded"));
    EXPECT_TRUE(Only(loading, "Start").empty());
    EXPECT_EQ(Only(calls, "Start"), (Calls{"a.Start", "a1.Start", "a11.Start", "b.Start"}));
    EXPECT_EQ(Only(calls, "Update"), (Calls{"a.Update", "a1.Update", "a11.Update", "b.Update"}));
    // Start comes ahead of the first physics step, so FixedUpdate can rely on what Start set up.
    EXPECT_LT(IndexOf(calls, "b.Start"), IndexOf(calls, "a.FixedUpdate"));
}

TEST_F(FrameOrderTest, OneFrameRunsItsStagesAndSlotsInOrder) {
    Probe* p = LoadOneProbe();
    // Gives the physics event slot a target, which is where the p.Trigger line in each step comes
    // from.
    slots.triggerTargets.emplace_back(p);
    p->onStart = [](Probe& self) {
        self.StartRoutine(NoteEvery(&self, eng::Wait::PhysicsStep(), "AfterPhysicsStep"));
        self.StartRoutine(NoteEvery(&self, eng::Wait::NextFrame(), "AfterNextFrame"));
        self.StartRoutine(NoteEvery(&self, eng::Wait::EndOfFrame(), "AfterEndOfFrame"));
    };
    // A delay of zero still does not run inside the call: the action falls due in the same frame,
    // after the Update pass and before routines waiting for the next frame.
    p->onUpdate = [](Probe& self) { self.Invoke("tick", 0.0, [&self] { self.Note("Invoked"); }); };
    // Two frames go by first, so that the Start call and the first round of routine waits are over
    // and the measured frame shows only the repeating pattern.
    Frame();
    Frame();

    const Calls physicsStep = {"p.FixedUpdate", "slot.PhysicsStep", "slot.DispatchPhysicsEvents", "p.Trigger",
                               "p.AfterPhysicsStep"};
    Calls expected = physicsStep;
    // The frame lasts two fixed steps, so the whole physics block appears twice before input,
    // update and rendering run once.
    expected.insert(expected.end(), physicsStep.begin(), physicsStep.end());
    expected.insert(expected.end(),
                    {"slot.SampleInput", "p.Update", "p.Invoked", "p.AfterNextFrame", "slot.AdvanceTweens",
                     "p.LateUpdate", "slot.Render", "p.AfterEndOfFrame", "slot.EndOfFrame"});
    EXPECT_EQ(Frame(2 * probe::STEP), expected);
    EXPECT_FLOAT_EQ(slots.lastFixedStep, 0.02f);
    // Tweens get the time of the whole frame, not one fixed step.
    EXPECT_FLOAT_EQ(slots.lastTweenDelta, static_cast<float>(2 * probe::STEP));
}

// One stage in which an object is destroyed, with the two lines between which the destruction must
// fall.
struct StageCase {
    const char* stage;
    // A pointer to a hook member of Probe, so that one test body can plant its action in a
    // different stage for each case.
    Probe::Action Probe::*hook;
    const char* lastLineOfStage;
    const char* nextSlot;
};

class DestroyAtEndOfStageTest : public FrameOrderTest, public ::testing::WithParamInterface<StageCase> {};

// The killer stands first in the scene, so the parent, the child and the later object still have
// their turn in that stage when Destroy is called. For the update case the expected order is
// killer.Update, later.Update, child.OnDisable, child.OnDestroy, parent.OnDestroy,
// slot.AdvanceTweens.
TEST_P(DestroyAtEndOfStageTest, TakesEffectAfterTheStageChildrenBeforeParent) {
    const StageCase& c = GetParam();
    Probe* killer = nullptr;
    GameObject* parent = nullptr;
    Load([&](eng::Scene& s) {
        killer = Add(s.CreateObject("killer"), "killer");
        parent = s.CreateObject("parent");
        Add(parent, "parent");
        Add(parent->CreateChild("child"), "child");
        Add(s.CreateObject("later"), "later");
    });
    Frame();
    // The Ref tests false once the object is gone, which a raw pointer could not tell. The hook
    // stays planted for the following frame as well, so it asks the Ref each time.
    eng::Ref<GameObject> parentRef(parent);
    killer->*(c.hook) = [parentRef](Probe&) { eng::Destroy(parentRef.get()); };
    const Calls frame = Frame();

    EXPECT_FALSE(parentRef);
    const long childGone = IndexOf(frame, "child.OnDestroy");
    // A missing line has index -1, which would count as earlier than everything, so its presence
    // is settled before the comparisons.
    ASSERT_NE(childGone, -1) << c.stage;
    EXPECT_LT(childGone, IndexOf(frame, "parent.OnDestroy")) << c.stage;
    EXPECT_LT(IndexOf(frame, "child.OnDisable"), childGone) << c.stage;
    EXPECT_GT(childGone, IndexOf(frame, c.lastLineOfStage)) << c.stage;
    EXPECT_LT(IndexOf(frame, "parent.OnDestroy"), IndexOf(frame, c.nextSlot)) << c.stage;
    EXPECT_EQ(IndexOf(Frame(), "parent.Update"), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, DestroyAtEndOfStageTest,
    ::testing::Values(StageCase{"physics", &Probe::onFixedUpdate, "slot.DispatchPhysicsEvents", "slot.SampleInput"},
                      StageCase{"update", &Probe::onUpdate, "later.Update", "slot.AdvanceTweens"},
                      StageCase{"late update", &Probe::onLateUpdate, "later.LateUpdate", "slot.Render"}),
    [](const auto& info) { return testsupport::CaseName(info.param.stage); });

TEST_F(FrameOrderTest, DelayedDestroyHappensAtTheEndOfTheFrameItFallsDue) {
    GameObject* doomed = nullptr;
    Probe* p = nullptr;
    Load([&](eng::Scene& s) {
        doomed = s.CreateObject("doomed");
        p = Add(doomed, "doomed");
    });
    p->StartRoutine(NoteEvery(p, eng::Wait::EndOfFrame(), "AfterEndOfFrame"));
    eng::Ref<GameObject> ref(doomed);
    Frame();                     // t = 0.02
    eng::Destroy(doomed, 0.05);  // due at 0.07
    Frame();
    Frame();
    // The two frames end at 0.04 and 0.06, both short of 0.07; the next one ends at 0.08 and is
    // the first to reach it.
    EXPECT_TRUE(ref);
    const Calls last = Frame();  // t = 0.08
    EXPECT_FALSE(ref);
    // Routines waiting for the end of the frame still run on the doomed object before it goes.
    EXPECT_LT(IndexOf(last, "doomed.AfterEndOfFrame"), IndexOf(last, "doomed.OnDestroy"));
}

struct AddCase {
    const char* stage;
    Probe::Action Probe::*hook;
};

// Adds a component from inside each of the three stages; the hook decides which one.
class AddedDuringStageTest : public FrameOrderTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddedDuringStageTest, TakesPartOnlyAfterItsStartInTheNextFrame) {
    const AddCase& c = GetParam();
    Probe* host = nullptr;
    GameObject* target = nullptr;
    Load([&](eng::Scene& s) {
        host = Add(s.CreateObject("host"), "host");
        target = s.CreateObject("target");
    });
    Frame();
    host->*(c.hook) = [this, target](Probe& self) {
        // The hook runs again in the next frame, so the check keeps it to one added component.
        if (!target->GetComponent<Probe>()) Add(target, "late");
        self.Note("Added");
    };
    const Calls adding = Frame();
    const Calls next = Frame();

    // Two places earlier, because AddComponent logs late.Awake and then late.OnEnable before it
    // returns and the host writes its own line.
    EXPECT_EQ(IndexOf(adding, "late.Awake"), IndexOf(adding, "host.Added") - 2) << "Awake inside AddComponent";
    EXPECT_EQ(IndexOf(adding, "late.Start"), -1) << c.stage;
    // The target comes after the host in the scene, so the running pass could still reach it, as
    // could the later stages of this frame. Having no Start yet keeps it out of them all.
    for (const char* hook : {"late.FixedUpdate", "late.Update", "late.LateUpdate"})
        EXPECT_EQ(IndexOf(adding, hook), -1) << c.stage << " " << hook;
    EXPECT_LT(IndexOf(next, "late.Start"), IndexOf(next, "late.FixedUpdate")) << c.stage;
    EXPECT_LT(IndexOf(next, "late.FixedUpdate"), IndexOf(next, "late.Update")) << c.stage;
}

INSTANTIATE_TEST_SUITE_P(Stages, AddedDuringStageTest,
                         ::testing::Values(AddCase{"physics", &Probe::onFixedUpdate},
                                           AddCase{"update", &Probe::onUpdate},
                                           AddCase{"late update", &Probe::onLateUpdate}),
                         [](const auto& info) { return testsupport::CaseName(info.param.stage); });

TEST_F(FrameOrderTest, ObjectActivatedLaterAwakesInsideTheCallOnceAndStartsNextFrame) {
    GameObject* sleeper = nullptr;
    Load([&](eng::Scene& s) {
        sleeper = s.CreateObject("sleeper");
        Add(sleeper, "sleeper");
        // Switched off before the scene is finished, so loading passes it over and its Awake is
        // still owed.
        sleeper->SetActive(false);
    });
    EXPECT_EQ(IndexOf(calls, "sleeper.Awake"), -1);
    Frame();

    calls.clear();
    sleeper->SetActive(true);
    // Both lines are there before any frame has run, so they were written inside SetActive itself.
    EXPECT_EQ(calls, (Calls{"sleeper.Awake", "sleeper.OnEnable"}));
    const Calls first = Frame();
    EXPECT_LT(IndexOf(first, "sleeper.Start"), IndexOf(first, "sleeper.Update"));

    // Off and on again: Awake and Start belong to the first activation and are not repeated.
    sleeper->SetActive(false);
    sleeper->SetActive(true);
    const Calls again = Frame();
    EXPECT_EQ(Only(again, "Awake").size(), 0u);
    EXPECT_EQ(Only(again, "Start").size(), 0u);
}

TEST_F(FrameOrderTest, DisabledComponentWaitsForItsStartUntilEnabled) {
    Probe* p = LoadOneProbe();
    // Loading has already run Awake, but Start waits for the first frame, so disabling here comes
    // just in time to hold it back.
    p->SetEnabled(false);
    EXPECT_NE(IndexOf(calls, "p.Awake"), -1) << "Awake does not wait for the enabled flag";
    EXPECT_EQ(IndexOf(Frame(), "p.Start"), -1);
    EXPECT_EQ(IndexOf(calls, "p.Update"), -1);
    p->SetEnabled(true);
    const Calls frame = Frame();
    EXPECT_LT(IndexOf(frame, "p.Start"), IndexOf(frame, "p.Update"));
}

TEST_F(FrameOrderTest, DeltaTimeIsTheFixedStepInPhysicsAndTheFrameTimeElsewhere) {
    Probe* p = LoadOneProbe();
    std::vector<float> fixed;
    std::vector<float> frame;
    std::vector<double> now;
    p->onFixedUpdate = [&](Probe&) {
        fixed.push_back(eng::Time::DeltaTime());
        now.push_back(eng::Time::Now());
    };
    p->onUpdate = [&](Probe&) {
        frame.push_back(eng::Time::DeltaTime());
        now.push_back(eng::Time::Now());
    };
    Frame(0.05);

    // With a fixed step of 0.02, a frame of 0.05 has room for two steps; the remaining 0.01 is too
    // short for a third.
    EXPECT_EQ(fixed, (std::vector<float>{0.02f, 0.02f}));
    EXPECT_EQ(frame, (std::vector<float>{0.05f}));
    // Two physics steps and one update make three readings. The clock moves by the whole frame
    // before physics begins, so the first step already reads 0.05 and not 0.02.
    EXPECT_EQ(now, (std::vector<double>{0.05, 0.05, 0.05})) << "one game clock for the whole frame";
}

TEST_F(FrameOrderTest, ObjectDeactivatedEarlierInAStageIsSkippedForTheRestOfIt) {
    Probe* first = nullptr;
    GameObject* second = nullptr;
    Load([&](eng::Scene& s) {
        first = Add(s.CreateObject("first"), "first");
        second = s.CreateObject("second");
        Add(second->CreateChild("below"), "below");
    });
    Frame();
    // The first object is updated before the second one's child, so the switch falls in the middle
    // of the pass. The child has had its FixedUpdate by then, but loses Update and LateUpdate
    // because its parent is inactive.
    first->onUpdate = [second](Probe&) { second->SetActive(false); };
    const Calls frame = Frame();
    EXPECT_NE(IndexOf(frame, "below.FixedUpdate"), -1);
    EXPECT_EQ(IndexOf(frame, "below.Update"), -1);
    EXPECT_EQ(IndexOf(frame, "below.LateUpdate"), -1);
}

TEST_F(FrameOrderTest, SceneSwappedAtOnceInsideAStageEndsThatStageSafely) {
    engine.RegisterScene("Other", [this](eng::Scene& s) { Add(s.CreateObject("other"), "other"); });
    Probe* swapper = nullptr;
    Load([&](eng::Scene& s) {
        swapper = Add(s.CreateObject("swapper"), "swapper");
        Add(s.CreateObject("after"), "after");
    });
    Frame();
    // The old scene is torn down while its own update pass is still walking it. The object named
    // after is destroyed before its turn, so it logs OnDestroy and no Update. The pointer to the
    // swapper must not be used after this frame.
    swapper->onUpdate = [this](Probe&) { engine.LoadSceneNow("Other"); };
    const Calls frame = Frame();
    EXPECT_EQ(IndexOf(frame, "after.Update"), -1);
    EXPECT_NE(IndexOf(frame, "after.OnDestroy"), -1);
    EXPECT_EQ(engine.ActiveSceneName(), "Other");
    EXPECT_NE(IndexOf(Frame(), "other.Update"), -1);
}

// Components whose type has no per-frame hook are left out of those passes; a hook inherited
// from a base, or kept by a template copy, still runs, in scene order.
class Quiet : public eng::Component {};
// Writes to a list it borrows, which must outlive the component. A template copy keeps the same
// list and label, so it logs under the label of its original.
class Ticking : public eng::Component {
public:
    explicit Ticking(Calls* calls, std::string label) : calls_(calls), label_(std::move(label)) {}
    void Update() override { calls_->push_back(label_ + ".Update"); }

private:
    Calls* calls_;
    std::string label_;
};
// Has no Update of its own, so the hook must be found through the base class.
class InheritsTicking : public Ticking {
public:
    using Ticking::Ticking;
};

TEST_F(FrameOrderTest, OnlyComponentsWithAHookAreCalledAndInSceneOrder) {
    GameObject* ticker = nullptr;
    Load([&](eng::Scene& s) {
        GameObject* a = s.CreateObject("a");
        a->AddComponent<Quiet>();
        a->AddComponent<InheritsTicking>(&calls, "a");
        ticker = a->CreateChild("b");
        ticker->AddComponent<Ticking>(&calls, "b");
        ticker->AddComponent<Quiet>();
        Add(s.CreateObject("c"), "c");
    });
    Frame();
    eng::Instantiate(*ticker)->name = "copy";
    // The second b.Update is the copy's, since renaming the object does not touch the label. It
    // comes before c.Update, so the copy sits within a's branch and not at the end of the scene.
    EXPECT_EQ(Only(Frame(), "Update"), (Calls{"a.Update", "b.Update", "b.Update", "c.Update"}));
    EXPECT_EQ(eng::HooksOf<Quiet>(), 0);
    // The hooks are a property of the type, kept as a set of flags: none for Quiet, Update alone
    // here, and all of them for Probe.
    EXPECT_EQ(eng::HooksOf<InheritsTicking>(), eng::HOOK_UPDATE);
    EXPECT_EQ(eng::HooksOf<Probe>(), eng::HOOK_ALL);
}

}  // namespace
