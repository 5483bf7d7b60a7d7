/*
 * Runs coroutines on probes inside the engine's frame loop and checks when they resume, how nested
 * ones hand control back and what ends them. A routine runs at once up to its first wait; after
 * that a frame resumes it in the slot its wait belongs to. Each step leaves a line in the shared
 * call list, which Frame clears before it runs and returns afterwards, so a test sees one frame at
 * a time. RunningRoutineCount then shows whether anything is left over.
 */
#include <gtest/gtest.h>

#include "CaseName.h"
#include "platform/Probe.h"
#include "platform/core/Log.h"

using eng::GameObject;
using eng::Routine;
using probe::Calls;
using probe::IndexOf;
using probe::NoteEvery;
using probe::Probe;

namespace {

class RoutineTest : public probe::EngineTest {};

// The coroutine frame keeps its own copies of both parameters, so the wait may be a temporary of
// the caller.
Routine ResumeOnce(Probe* probe, eng::WaitFor wait) {
    co_await wait;
    probe->Note("Resumed");
}

struct WaitCase {
    const char* kind;
    // Called inside the Update that starts the routine, so each wait is made fresh at that moment.
    std::function<eng::WaitFor()> make;
    int resumeFrame;  // the routine starts in the Update of frame 2
    const char* after;
    const char* before;  // empty: the routine is the last thing of the frame
};

class WaitKindTest : public probe::EngineTest, public ::testing::WithParamInterface<WaitCase> {};

// Starts one routine in the Update of frame 2, then looks for its line in each of six frames. It
// must appear in the expected frame only, between the two neighbouring lines of the case, and
// leave no routine behind.
TEST_P(WaitKindTest, ResumesOnceInItsFrameAndSlot) {
    const WaitCase& c = GetParam();
    Probe* p = LoadOneProbe();
    p->onUpdate = [&c](Probe& self) {
        if (eng::Time::FrameCount() == 2) self.StartRoutine(ResumeOnce(&self, c.make()));
    };
    int resumes = 0;
    for (int frame = 1; frame <= 6; ++frame) {
        const Calls lines = Frame();
        const long at = IndexOf(lines, "p.Resumed");
        if (at < 0) continue;
        ++resumes;
        EXPECT_EQ(frame, c.resumeFrame) << c.kind;
        EXPECT_GT(at, IndexOf(lines, c.after)) << c.kind;
        if (*c.before)
            EXPECT_LT(at, IndexOf(lines, c.before)) << c.kind;
        else
            EXPECT_EQ(at, static_cast<long>(lines.size()) - 1) << c.kind;
    }
    EXPECT_EQ(resumes, 1) << c.kind;
    EXPECT_EQ(engine.RunningRoutineCount(), 0u) << c.kind;
}

// Frames last 0.02 s, so 0.04 s counted from the Update of frame 2 are over in frame 4. The
// physics wait ends in frame 3 because the step of frame 2 ran before that frame's Update. The
// end-of-frame wait still falls within frame 2.
INSTANTIATE_TEST_SUITE_P(
    Kinds, WaitKindTest,
    ::testing::Values(
        WaitCase{"next frame", [] { return eng::Wait::NextFrame(); }, 3, "p.Update", "slot.AdvanceTweens"},
        WaitCase{"seconds", [] { return eng::Wait::Seconds(0.04); }, 4, "p.Update", "slot.AdvanceTweens"},
        WaitCase{"end of frame", [] { return eng::Wait::EndOfFrame(); }, 2, "slot.Render", "slot.EndOfFrame"},
        WaitCase{"physics step", [] { return eng::Wait::PhysicsStep(); }, 3, "slot.DispatchPhysicsEvents",
                 "slot.SampleInput"},
        WaitCase{"until", [] { return eng::Wait::Until([] { return eng::Time::FrameCount() >= 5; }); }, 5, "p.Update",
                 "slot.AdvanceTweens"}),
    [](const auto& info) { return testsupport::CaseName(info.param.kind); });

// Notes when the coroutine frame that holds it is destroyed.
struct FrameGuard {
    Probe* probe;
    const char* line;
    ~FrameGuard() { probe->Note(line); }
};

// Has no wait; the co_return is what makes it a coroutine, so awaiting it tests a nested routine
// that ends at once.
Routine Instant(Probe* p) {
    p->Note("Instant");
    co_return;
}

// The guard goes both when the routine returns and when its suspended frame is destroyed.
// "InnerGone" without "InnerEnd" therefore marks a routine that was stopped.
Routine Inner(Probe* p) {
    FrameGuard guard{p, "InnerGone"};
    p->Note("InnerBegin");
    co_await eng::Wait::NextFrame();
    p->Note("InnerEnd");
}

Routine Outer(Probe* p) {
    p->Note("OuterBegin");
    co_await Instant(p);
    co_await Inner(p);
    p->Note("OuterEnd");
    co_await eng::Wait::NextFrame();
    p->Note("OuterLast");
}

TEST_F(RoutineTest, NestedRoutineRunsInsideAndResumesItsCallerWhenItEnds) {
    Probe* p = LoadOneProbe();
    Frame();
    calls.clear();
    p->StartRoutine(Outer(p));
    // Instant ends without a wait, so Outer goes straight on into Inner and first stops at Inner's
    // wait.
    EXPECT_EQ(calls, (Calls{"p.OuterBegin", "p.Instant", "p.InnerBegin"})) << "runs at once up to its first wait";

    const Calls next = Frame();
    const long end = IndexOf(next, "p.InnerEnd");
    ASSERT_NE(end, -1);
    // Inner's locals are gone before its caller goes on, and Outer goes on in the same frame with
    // nothing in between.
    EXPECT_EQ(Calls(next.begin() + end, next.begin() + end + 3), (Calls{"p.InnerEnd", "p.InnerGone", "p.OuterEnd"}));
    EXPECT_NE(IndexOf(Frame(), "p.OuterLast"), -1);
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
}

// Only the innermost call, at depth 0, waits for a frame; each of the others waits for the one
// below it.
Routine Nest(int depth) {
    if (depth > 0) {
        co_await Nest(depth - 1);
    } else {
        co_await eng::Wait::NextFrame();
    }
}

// Control passes between nested routines through the engine, never by one routine calling
// the next, so nesting depth is bounded by memory rather than by the stack.
TEST_F(RoutineTest, DeeplyNestedRoutinesStartAndReturnWithoutGrowingTheStack) {
    Probe* p = LoadOneProbe();
    p->StartRoutine(Nest(100000));
    // The whole chain of nested routines counts as one.
    EXPECT_EQ(engine.RunningRoutineCount(), 1u);
    Frame();
    Frame();
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, StoppingARoutineEndsTheRoutineNestedInIt) {
    Probe* p = LoadOneProbe();
    p->StartRoutine(Outer(p), "outer");
    calls.clear();
    p->StopRoutines("outer");
    // No frame runs between the stop and this check, so the nested coroutine is destroyed within
    // StopRoutines itself.
    EXPECT_EQ(calls, (Calls{"p.InnerGone"}));
    EXPECT_EQ(IndexOf(Frame(), "p.InnerEnd"), -1);
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
}

// Probes a and b sit on the object and d on its child, so a case can tell what ends with the
// component, with its object or with the parent object.
struct Family {
    GameObject* object;
    GameObject* child;
    Probe* a;
    Probe* b;
    Probe* d;
};

// One way to end routines, with the labels that must be silent afterwards and those that must
// still tick.
struct EndCase {
    const char* what;
    std::function<void(Family&)> act;
    std::vector<std::string> stopped;
    std::vector<std::string> running;
};

class RoutineEndTest : public probe::EngineTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RoutineEndTest, EndsTheRoutinesOfWhatWentInactiveOrWasDestroyed) {
    const EndCase& c = GetParam();
    Family f{};
    Load([&](eng::Scene& s) {
        f.object = s.CreateObject("object");
        f.child = f.object->CreateChild("child");
        f.a = Add(f.object, "a");
        f.b = Add(f.object, "b");
        f.d = Add(f.child, "d");
    });
    for (Probe* p : {f.a, f.b, f.d}) p->StartRoutine(NoteEvery(p, eng::Wait::NextFrame(), "Tick"));
    Frame();
    c.act(f);
    Frame();
    // Everything is switched on again before the last look. A routine that had only been suspended
    // would tick once more, so silence means that it has ended.
    f.object->SetActive(true);
    f.child->SetActive(true);
    const Calls lines = Frame();

    for (const auto& label : c.stopped) EXPECT_EQ(IndexOf(lines, label + ".Tick"), -1) << c.what << ": " << label;
    for (const auto& label : c.running) EXPECT_NE(IndexOf(lines, label + ".Tick"), -1) << c.what << ": " << label;
}

// Deactivating the object also ends the child's routine. Disabling a component ends nothing: a is
// never enabled again, yet it still ticks, since a routine depends on its object being active and
// not on its component being enabled.
INSTANTIATE_TEST_SUITE_P(
    Ends, RoutineEndTest,
    ::testing::Values(EndCase{"object deactivated", [](Family& f) { f.object->SetActive(false); }, {"a", "b", "d"}, {}},
                      EndCase{"child deactivated", [](Family& f) { f.child->SetActive(false); }, {"d"}, {"a", "b"}},
                      EndCase{"component destroyed", [](Family& f) { eng::Destroy(f.b); }, {"b"}, {"a", "d"}},
                      EndCase{"component disabled", [](Family& f) { f.a->SetEnabled(false); }, {}, {"a", "b", "d"}}),
    [](const auto& info) { return testsupport::CaseName(info.param.what); });

TEST_F(RoutineTest, NamedStopEndsThatNameOnThatComponentOnly) {
    Probe* a = nullptr;
    Probe* b = nullptr;
    Load([&](eng::Scene& s) {
        a = Add(s.CreateObject("a"), "a");
        b = Add(s.CreateObject("b"), "b");
    });
    // Two routines share the name "x" on a, and both must go. The "x" on b stays because names
    // belong to one component, and neither stop touches the unnamed routine. That leaves Y,
    // Unnamed and b's X, the three counted at the end.
    a->StartRoutine(NoteEvery(a, eng::Wait::NextFrame(), "X1"), "x");
    a->StartRoutine(NoteEvery(a, eng::Wait::NextFrame(), "X2"), "x");
    a->StartRoutine(NoteEvery(a, eng::Wait::NextFrame(), "Y"), "y");
    a->StartRoutine(NoteEvery(a, eng::Wait::NextFrame(), "Unnamed"));
    b->StartRoutine(NoteEvery(b, eng::Wait::NextFrame(), "X"), "x");
    a->StopRoutines("x");
    a->StopRoutines("");
    const Calls lines = Frame();

    EXPECT_EQ(IndexOf(lines, "a.X1"), -1);
    EXPECT_EQ(IndexOf(lines, "a.X2"), -1);
    for (const char* line : {"a.Y", "a.Unnamed", "b.X"}) EXPECT_NE(IndexOf(lines, line), -1) << line;
    EXPECT_EQ(engine.RunningRoutineCount(), 3u);
}

// Stops itself while it is running. The code after the stop still runs, but the next wait is never
// left, so "RanOnToItsWait" is noted and "Resumed" is not.
Routine StopsAllItsOwnersRoutines(Probe* p) {
    co_await eng::Wait::NextFrame();
    p->StopAllRoutines();
    p->Note("RanOnToItsWait");
    co_await eng::Wait::NextFrame();
    p->Note("Resumed");
}

// Relies on being started under the name "me", as the test that runs it does. It stops itself from
// the physics slot and then waits in another one.
Routine StopsItsOwnName(Probe* p) {
    co_await eng::Wait::PhysicsStep();
    p->StopRoutines("me");
    co_await eng::Wait::NextFrame();
    p->Note("Resumed");
}

// Nothing after the last wait may run, as it would use a probe whose object has been destroyed.
Routine DestroysItsObject(Probe* p) {
    co_await eng::Wait::NextFrame();
    eng::Destroy(&p->Owner());
    co_await eng::Wait::EndOfFrame();
    p->Note("Resumed");
}

// Here the routine finishes by itself right after asking for the destruction of its object, so
// both endings meet and it must be removed just once.
Routine DestroysItsObjectAndReturns(Probe* p) {
    co_await eng::Wait::NextFrame();
    eng::Destroy(&p->Owner());
}

// Destroys only the component that runs it; the object stays.
Routine DestroysItsComponent(Probe* p) {
    co_await eng::Wait::EndOfFrame();
    eng::Destroy(p);
    co_await eng::Wait::NextFrame();
    p->Note("Resumed");
}

struct SelfCase {
    const char* what;
    Routine (*routine)(Probe*);
};

class SelfEndingRoutineTest : public probe::EngineTest, public ::testing::WithParamInterface<SelfCase> {};

TEST_P(SelfEndingRoutineTest, EndsSafelyAndNeverResumes) {
    const SelfCase& c = GetParam();
    Probe* p = LoadOneProbe();
    p->StartRoutine(c.routine(p), "me");
    // Each routine has two waits at most, so four frames give a wrongly kept one time to resume.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(IndexOf(Frame(), "p.Resumed"), -1) << c.what;
    EXPECT_EQ(engine.RunningRoutineCount(), 0u) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Routines, SelfEndingRoutineTest,
                         ::testing::Values(SelfCase{"stops all", StopsAllItsOwnersRoutines},
                                           SelfCase{"stops its name", StopsItsOwnName},
                                           SelfCase{"destroys its object", DestroysItsObject},
                                           SelfCase{"destroys its object and returns", DestroysItsObjectAndReturns},
                                           SelfCase{"destroys its component", DestroysItsComponent}),
                         [](const auto& info) { return testsupport::CaseName(info.param.what); });

TEST_F(RoutineTest, ARoutineThatStopsItselfRunsOnToItsNextWaitOnly) {
    Probe* p = LoadOneProbe();
    p->StartRoutine(StopsAllItsOwnersRoutines(p));
    const Calls lines = Frame();
    EXPECT_NE(IndexOf(lines, "p.RanOnToItsWait"), -1);
}

TEST_F(RoutineTest, ARoutineIsNotStartedOnAnInactiveObject) {
    Probe* p = LoadOneProbe();
    p->Owner().SetActive(false);
    // Capturing begins before the refused start, so its message is collected and can be checked:
    // one line that mentions the inactive object.
    eng::LogSink::StartCapture();
    p->StartRoutine(ResumeOnce(p, eng::Wait::NextFrame()), "late");
    const auto logged = eng::LogSink::TakeCapture();
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("inactive"), std::string::npos);
}

}  // namespace
