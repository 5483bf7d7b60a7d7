/*
 * Tests hooks that run when the program is being left. Add registers a hook and returns a Hold
 * that owns it, Now calls the registered hooks in order, and a hook disappears with its Hold.
 * Registration is shared by the whole program, so each test keeps its Holds local.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "platform/core/Leaving.h"

namespace {

using eng::Leaving;

TEST(Leaving, EveryHeldHookRunsInTheOrderAddedEachTime) {
    std::string calls;
    const Leaving::Hold save = Leaving::Add([&calls] { calls += "save "; });
    const Leaving::Hold pause = Leaving::Add([&calls] { calls += "pause "; });
    Leaving::Now();
    Leaving::Now();
    EXPECT_EQ(calls, "save pause save pause ");
}

TEST(Leaving, AHookGoesWithItsHold) {
    int calls = 0;
    {
        const Leaving::Hold hold = Leaving::Add([&calls] { ++calls; });
        Leaving::Now();
    }
    Leaving::Now();
    EXPECT_EQ(calls, 1);
}

TEST(Leaving, AMovedHoldKeepsItsHookOnceAndAnEmptiedOneDropsNothing) {
    int first = 0;
    int second = 0;
    Leaving::Hold hold = Leaving::Add([&first] { ++first; });
    Leaving::Hold moved = std::move(hold);
    Leaving::Now();
    EXPECT_EQ(first, 1) << "called once, by its new holder";
    // Assigning over a Hold first gives up the hook it had, so only the second counter moves from
    // here on.
    moved = Leaving::Add([&second] { ++second; });
    Leaving::Now();
    EXPECT_EQ(first, 1) << "the hook a holder held before is dropped";
    EXPECT_EQ(second, 1);
    // The emptied Hold must not remove the hook that has passed to another holder.
    hold = {};
    Leaving::Now();
    EXPECT_EQ(second, 2) << "the moved-from holder held nothing";
}

TEST(Leaving, AHookDroppedByAnEarlierOneIsNotCalledAndOneAddedWaits) {
    std::string calls;
    std::optional<Leaving::Hold> later;
    std::optional<Leaving::Hold> added;
    // Changes the hooks while they are being called: one behind it is dropped, and a new one waits
    // for the next Now. The check on added keeps the second round from replacing it.
    const Leaving::Hold first = Leaving::Add([&] {
        calls += "first ";
        later.reset();
        if (!added) added = Leaving::Add([&calls] { calls += "added "; });
    });
    later = Leaving::Add([&calls] { calls += "later "; });
    Leaving::Now();
    EXPECT_EQ(calls, "first ");
    Leaving::Now();
    EXPECT_EQ(calls, "first first added ");
}

}  // namespace
