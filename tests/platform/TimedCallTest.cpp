/*
 * Checks calls that a component delays with Invoke: when they run, in which order, and what drops
 * them. Each call notes its name in the same log as the probe's own callbacks, so a test steps
 * frames of 0.02 s and looks for the name's place in the log.
 */
#include <gtest/gtest.h>

#include "platform/Probe.h"

using probe::Calls;
using probe::IndexOf;
using probe::Only;
using probe::Probe;

namespace {

class TimedCallTest : public probe::EngineTest {
protected:
    void InvokeNote(Probe* p, const std::string& name, double seconds) {
        // Captures by value, because the call runs after this method has returned.
        p->Invoke(name, seconds, [p, name] { p->Note(name); });
    }
};

TEST_F(TimedCallTest, RunsOnceAfterItsDelayRightAfterUpdate) {
    Probe* p = LoadOneProbe();
    Frame();  // t = 0.02
    // Due at 0.02 + 0.05 = 0.07, so the frames at 0.04 and 0.06 are too early and the one at 0.08
    // is the first to reach it.
    InvokeNote(p, "Go", 0.05);
    EXPECT_TRUE(p->IsInvoking("Go"));
    EXPECT_FALSE(p->IsInvoking("Other"));
    EXPECT_EQ(IndexOf(Frame(), "p.Go"), -1);  // t = 0.04
    EXPECT_EQ(IndexOf(Frame(), "p.Go"), -1);  // t = 0.06
    const Calls due = Frame();                // t = 0.08
    EXPECT_EQ(IndexOf(due, "p.Go"), IndexOf(due, "p.Update") + 1);
    EXPECT_FALSE(p->IsInvoking("Go"));
    EXPECT_EQ(IndexOf(Frame(), "p.Go"), -1);
}

TEST_F(TimedCallTest, CancelInvokeDropsEveryCallOfThatNameOnly) {
    Probe* p = LoadOneProbe();
    InvokeNote(p, "Go", 0.01);
    InvokeNote(p, "Go", 0.03);
    InvokeNote(p, "Stay", 0.01);
    p->CancelInvoke("Go");
    EXPECT_FALSE(p->IsInvoking("Go"));
    Frame();
    // A copy, so the next Frame cannot change the first frame's lines. The second frame reaches
    // 0.04 s, past the 0.03 s call as well.
    const Calls lines = calls;
    Frame();
    EXPECT_EQ(IndexOf(lines, "p.Go"), -1);
    EXPECT_EQ(IndexOf(calls, "p.Go"), -1);
    EXPECT_NE(IndexOf(lines, "p.Stay"), -1);
}

TEST_F(TimedCallTest, CallsAreDroppedWithTheirComponentOrObject) {
    Probe* a = nullptr;
    Probe* b = nullptr;
    Load([&](eng::Scene& s) {
        a = Add(s.CreateObject("a"), "a");
        b = Add(s.CreateObject("b"), "b");
    });
    InvokeNote(a, "Go", 0.01);
    InvokeNote(b, "Go", 0.01);
    // One probe goes alone, the other along with its whole object.
    eng::Destroy(a);
    eng::Destroy(&b->Owner());
    EXPECT_TRUE(Only(Frame(), "Go").empty());
}

TEST_F(TimedCallTest, DueCallsRunInOrderOfDueTimeAndOneMayCancelALaterOne) {
    Probe* p = LoadOneProbe();
    // All five fall due in one frame of 0.02 s. Second is queued before First but due later;
    // Second and Third tie at 0.015 and keep the order they were queued in.
    InvokeNote(p, "Second", 0.015);
    InvokeNote(p, "First", 0.01);
    InvokeNote(p, "Third", 0.015);
    // Runs at 0.016 and must still stop the call due at 0.018 in the same frame.
    p->Invoke("Canceller", 0.016, [p] { p->CancelInvoke("Cancelled"); });
    InvokeNote(p, "Cancelled", 0.018);
    Frame();
    const long first = IndexOf(calls, "p.First");
    ASSERT_NE(first, -1);
    EXPECT_EQ(Calls(calls.begin() + first, calls.begin() + first + 3), (Calls{"p.First", "p.Second", "p.Third"}));
    EXPECT_EQ(IndexOf(calls, "p.Cancelled"), -1);
}

TEST_F(TimedCallTest, ACallThatInvokesAgainRunsTheNewOneNextFrame) {
    Probe* p = LoadOneProbe();
    struct Repeat {
        Probe* p;
        void operator()() const {
            p->Note("Tick");
            // Queues a copy of itself with no delay. If the running pass also took calls added
            // during it, this would never end; one Tick per frame shows that it does not.
            p->Invoke("Tick", 0.0, *this);
        }
    };
    p->Invoke("Tick", 0.0, Repeat{p});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Only(Frame(), "Tick").size(), 1u);
}

}  // namespace
