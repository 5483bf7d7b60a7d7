/*
 * Checks the static helpers of G: number and time texts, random guesses, array logging, the
 * removal of child objects and the wallet held in G::dc. The text cases are tables of input and
 * exact output. Only the child removal test builds an engine.
 */
#include <gtest/gtest.h>

#include <climits>

#include "flow/G.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

// The limits are strict: 1000 stays whole and 1001 becomes "1.0K". 1250000 is exactly 1.25 million
// and must give "1.3M", so a tie goes up, where printf's rounding to even would give 1.2.
TEST(GFormat, FormatNumShortensFromOneAboveEachPowerOfAThousand) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"},          {-50, "-50"},      {-5000000, "-5000000"},  {1000, "1000"},       {1001, "1.0K"},
        {1050, "1.1K"},    {1949, "1.9K"},    {999949, "999.9K"},      {999950, "1000.0K"},  {1000000, "1000.0K"},
        {1000001, "1.0M"}, {1250000, "1.3M"}, {1000000000, "1000.0M"}, {1000000001, "1.0B"}, {2147483647, "2.1B"},
    };
    for (const auto& [num, text] : cases) EXPECT_EQ(G::FormatNum(num), text) << num;
}

TEST(GFormat, FormatTimeWritesMinutesAndSecondsWithTwoDigitsAtLeast) {
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"}, {59, "00:59"}, {125, "02:05"}, {3600, "60:00"}, {6000, "100:00"}, {-125, "-02:-05"},
    };
    for (const auto& [num, text] : cases) EXPECT_EQ(G::FormatTime(num), text) << num;
    // INT_MIN / 60 is -35791394 with remainder -8. Each part keeps its own sign, since INT_MIN
    // can't be negated within an int.
    EXPECT_EQ(G::FormatTime(INT_MIN), "-35791394:-08");
}

TEST(GFormat, GuessNeverSucceedsAtZeroAndAlmostAlwaysAtOne) {
    eng::Random::Seed(11);
    int atOne = 0;
    for (int i = 0; i < 1000; ++i) {
        EXPECT_FALSE(G::Guess(0.0f));
        atOne += G::Guess(1.0f);
    }
    EXPECT_GE(atOne, 999);
}

TEST(GFormat, DebugArrayLogsOneLine) {
    eng::LogSink::StartCapture();
    G::DebugArray(std::vector<int>{1, 2}, "ids");
    G::DebugArray(std::vector<int>{}, "ids");
    G::DebugArray(std::vector<std::string>{"a"}, "");
    EXPECT_EQ(eng::LogSink::TakeCapture(), (std::vector<std::string>{"ids: [ 1 2 ]", "ids: [ ]", "[ a ]"}));
}

TEST(GFormat, CleanContentContainerDestroysEveryChild) {
    eng::Engine engine;
    eng::GameObject* list = nullptr;
    engine.RegisterScene("S", [&](eng::Scene& scene) {
        list = scene.CreateObject("list");
        for (const char* name : {"a", "b", "c"}) list->CreateChild(name);
    });
    engine.LoadSceneNow("S");
    G::CleanContentContainer(list);
    G::CleanContentContainer(nullptr);
    // The children are counted after a frame, so they need not be gone when the call returns.
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(list->ChildCount(), 0u);
    EXPECT_EQ(engine.Find("list"), list);
}

TEST(GFormat, TheWalletExistsEmptyBeforeAnyLoad) {
    EXPECT_FALSE(G::dc.gd);
    EXPECT_EQ(G::dc.GetMoney(), 0);
}
