#include <gtest/gtest.h>

#include "platform/Probe.h"
#include "platform/core/Time.h"

using probe::Calls;
using probe::IndexOf;
using probe::NoteEvery;
using probe::Only;
using probe::Probe;

namespace {

class PauseTest : public probe::EngineTest {};

// A paused frame takes input, draws and finishes; the clock stands and nothing of the game
// moves: no physics, no updates, no routines, timed calls or tweens.
TEST_F(PauseTest, APausedFrameOnlyTakesInputDrawsAndFinishes) {
    Probe* p = LoadOneProbe();
    p->Invoke("Due", 0.03, [p] { p->Note("Due"); });
    p->StartRoutine(NoteEvery(p, eng::Wait::NextFrame(), "EachFrame"));
    p->StartRoutine(NoteEvery(p, eng::Wait::PhysicsStep(), "EachStep"));
    p->StartRoutine(NoteEvery(p, eng::Wait::EndOfFrame(), "EachEnd"));
    Frame();
    const double clock = eng::Time::Now();
    const double physics = eng::Time::PhysicsTime();
    engine.SetPaused(true);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Frame(), (Calls{"slot.SampleInput", "slot.Render", "slot.EndOfFrame"})) << "paused frame " << i;
    EXPECT_EQ(eng::Time::Now(), clock);
    EXPECT_EQ(eng::Time::PhysicsTime(), physics);
    EXPECT_EQ(eng::Time::DeltaTime(), 0.0f);
    EXPECT_TRUE(p->IsInvoking("Due"));
}

// Unpaused, everything goes on from where it stood: the timed call comes at the game time it
// was due, one frame after the pause as it would have without one.
TEST_F(PauseTest, AResumedEngineGoesOnWhereItStopped) {
    Probe* p = LoadOneProbe();
    p->Invoke("Due", 0.03, [p] { p->Note("Due"); });
    Frame();  // t = 0.02
    engine.SetPaused(true);
    for (int i = 0; i < 50; ++i) Frame();
    engine.SetPaused(false);
    const Calls resumed = Frame();  // t = 0.04
    EXPECT_NEAR(eng::Time::Now(), 0.04, 1e-9);
    EXPECT_EQ(Only(resumed, "FixedUpdate").size(), 1u);
    EXPECT_EQ(IndexOf(resumed, "p.Due"), IndexOf(resumed, "p.Update") + 1);
}

// What the player switches on during the pause (a panel) is ready when it is drawn.
TEST_F(PauseTest, APausedFrameStartsWhatWasSwitchedOn) {
    Probe* p = LoadOneProbe();
    Frame();
    engine.SetPaused(true);
    Add(p->Owner().CreateChild("late"), "late");
    const Calls paused = Frame();
    EXPECT_NE(IndexOf(paused, "late.Start"), -1);
    EXPECT_LT(IndexOf(paused, "late.Start"), IndexOf(paused, "slot.Render"));
    EXPECT_EQ(IndexOf(paused, "late.Update"), -1);
}

}  // namespace
