/*
 * Follows objects, references and routines through a change of scene. Each test starts in scene A,
 * with a plain probe, a probe that keeps itself across loads and a singleton, and most then load B
 * or change the object tree. LoadScene only files a request, which the next Frame carries out
 * before anything else, so tests run a frame before they look. The recorded lines show the order
 * of teardown and setup.
 */
#include <gtest/gtest.h>

#include "platform/Probe.h"
#include "platform/core/Log.h"

using eng::GameObject;
using eng::Ref;
using probe::Calls;
using probe::IndexOf;
using probe::NoteEvery;
using probe::Only;
using probe::Probe;

namespace {

// A component singleton: takes its slot when created.
class Keeper : public eng::Component {
public:
    // Nothing here clears the slot; the Ref itself reads empty once its object is destroyed.
    static inline Ref<Keeper> instance;
    void Awake() override { instance = this; }
};

class SceneLoadTest : public probe::EngineTest {
protected:
    // A plain pointer into scene A, not to be used once that scene is unloaded; tests that look
    // beyond that take a Ref first.
    Probe* a = nullptr;
    Probe* kept = nullptr;

    // B is registered but not built until a test loads it. A is built at once, so its Awake lines
    // are already in the call list when a test begins.
    void SetUp() override {
        engine.RegisterScene("B", [this](eng::Scene& s) { Add(s.CreateObject("b"), "b"); });
        Load(
            [this](eng::Scene& s) {
                a = Add(s.CreateObject("a"), "a");
                kept = Add(s.CreateObject("kept"), "kept");
                // Set after the component was added, which works because Awake comes only later.
                // Keeping the object moves it out of scene A while that scene's objects are being
                // awoken.
                kept->onAwake = [this](Probe& self) { engine.DontDestroyOnLoad(&self.Owner()); };
                s.CreateObject("keeper")->AddComponent<Keeper>();
            },
            "A");
    }
};

TEST_F(SceneLoadTest, DestroyedSingletonSlotReadsEmpty) {
    ASSERT_TRUE(Keeper::instance);
    eng::Destroy(&Keeper::instance->Owner());
    Frame();
    EXPECT_FALSE(Keeper::instance);
    EXPECT_EQ(Keeper::instance.get(), nullptr);
}

TEST_F(SceneLoadTest, LoadHappensAtTheStartOfTheNextFrame) {
    Frame();
    Ref<GameObject> old(&a->Owner());
    // Asked for in the middle of an Update: the frame must finish in A, with the old objects still
    // alive.
    a->onUpdate = [](Probe&) { eng::SceneManager::LoadScene("B"); };
    Frame();
    EXPECT_EQ(engine.ActiveSceneName(), "A");
    EXPECT_TRUE(old);

    const Calls lines = Frame();
    EXPECT_EQ(engine.ActiveSceneName(), "B");
    // The load opens the frame: A is torn down, B awakes, the services hear of the new scene, and
    // B's Start and first physics update follow in that same frame.
    EXPECT_EQ(lines.front(), "slot.OnSceneUnloading");
    EXPECT_LT(IndexOf(lines, "a.OnDestroy"), IndexOf(lines, "b.Awake"));
    EXPECT_LT(IndexOf(lines, "b.Awake"), IndexOf(lines, "slot.OnSceneLoaded"));
    EXPECT_LT(IndexOf(lines, "slot.OnSceneLoaded"), IndexOf(lines, "b.Start"));
    EXPECT_LT(IndexOf(lines, "b.Start"), IndexOf(lines, "b.FixedUpdate"));
    EXPECT_EQ(IndexOf(lines, "a.Update"), -1);
    EXPECT_FALSE(old) << "a reference into the unloaded scene reads empty";
    EXPECT_FALSE(Keeper::instance);
    EXPECT_EQ(engine.Find("a"), nullptr);
}

// Both probes run the same routine, so the one remaining Tick shows that a's routine went with its
// scene while the kept one was resumed as usual.
TEST_F(SceneLoadTest, KeptObjectsAndTheirRoutinesLiveOn) {
    kept->StartRoutine(NoteEvery(kept, eng::Wait::NextFrame(), "Tick"));
    a->StartRoutine(NoteEvery(a, eng::Wait::NextFrame(), "Tick"));
    engine.LoadScene("B");
    const Calls lines = Frame();

    EXPECT_EQ(Only(lines, "Tick"), (Calls{"kept.Tick"}));
    EXPECT_EQ(IndexOf(lines, "kept.OnDestroy"), -1);
    EXPECT_EQ(kept->Owner().OwnerScene(), &engine.PersistentScene());
    EXPECT_EQ(engine.Find("kept"), &kept->Owner());
    // Counts the load of A in SetUp and the load of B.
    EXPECT_EQ(engine.SceneLoadCount(), 2u);
}

TEST_F(SceneLoadTest, AnObjectKeptInItsAwakeDoesNotCostTheNextObjectItsAwake) {
    // No frame has run yet, so these are still the lines recorded while SetUp built the scene.
    const Calls built = calls;
    EXPECT_EQ(Only(built, "Awake"), (Calls{"a.Awake", "kept.Awake"}));
    EXPECT_TRUE(Keeper::instance) << "the root after the kept one was awoken";
}

// Keeping is not permanent: a child belongs to the scene of its parent. Under a, the kept object
// moves back into the active scene and is destroyed with it, which leaves the persistent scene
// empty.
TEST_F(SceneLoadTest, KeptObjectPutUnderASceneObjectGoesWithThatScene) {
    GameObject* carrier = &a->Owner();
    kept->Owner().SetParent(carrier);
    EXPECT_EQ(kept->Owner().OwnerScene(), &engine.ActiveScene());
    Ref<GameObject> ref(&kept->Owner());
    engine.LoadScene("B");
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(engine.PersistentScene().Roots().empty());
}

TEST_F(SceneLoadTest, ParentingUnderItsOwnDescendantIsRefused) {
    GameObject& root = a->Owner();
    GameObject* child = root.CreateChild("child");
    eng::LogSink::StartCapture();
    // Accepting this would make the tree a cycle. The call must leave both parent links as they
    // were and log one message.
    root.SetParent(child);
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_EQ(child->Parent(), &root);
    EXPECT_EQ(eng::LogSink::TakeCapture().size(), 1u);
}

TEST_F(SceneLoadTest, UnknownSceneIsLoggedAndTheActiveSceneStays) {
    eng::LogSink::StartCapture();
    engine.LoadScene("Nowhere");
    Frame();
    EXPECT_EQ(engine.ActiveSceneName(), "A");
    // The failed load costs nothing of the frame: a is still updated.
    EXPECT_NE(IndexOf(calls, "a.Update"), -1);
    EXPECT_EQ(eng::LogSink::TakeCapture().size(), 1u);
}

}  // namespace
