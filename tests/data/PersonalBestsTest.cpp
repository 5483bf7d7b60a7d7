/*
 * Offers race and strip times to PersonalBests and checks which become a level's best, through the
 * returned LevelBests and the stored settings. Times come in as seconds and are kept as whole
 * milliseconds under a key for each level. A stored value is checked again when read, so a bad one
 * counts as no best and the next win replaces it.
 */
#include <gtest/gtest.h>

#include "data/DataTestWorld.h"
#include "data/PersonalBests.h"

namespace {

struct PersonalBestsTest : testing::Test {
    DataTestWorld world;
};

}  // namespace

TEST_F(PersonalBestsTest, TheFirstWinSetsBothBestsAndASlowerOneNeither) {
    // 31.4604 s is 31460.4 ms and rounds down to 31460; 8.1206 s is 8120.6 ms and rounds up to
    // 8121.
    const LevelBests first = PersonalBests::Offer(3, 31.4604, 8.1206);
    EXPECT_TRUE(first.newRace && first.newStrip);
    EXPECT_EQ(world.Store().GetInt("best_race_ms_3"), 31460);
    EXPECT_EQ(world.Store().GetInt("best_strip_ms_3"), 8121);
    const LevelBests slower = PersonalBests::Offer(3, 31.47, 8.121);
    EXPECT_FALSE(slower.newRace || slower.newStrip) << "a tie to the millisecond is no new best";
    EXPECT_EQ(slower.raceMs, 31460);
    const LevelBests quicker = PersonalBests::Offer(3, 31.2, 8.5);
    EXPECT_TRUE(quicker.newRace);
    EXPECT_FALSE(quicker.newStrip) << "each best on its own";
    EXPECT_EQ(quicker.raceMs, 31200);
    EXPECT_EQ(quicker.stripMs, 8121);
    EXPECT_FALSE(PersonalBests::Read(4).raceMs) << "each level its own";
}

TEST_F(PersonalBestsTest, BestsAreKeptAcrossRuns) {
    PersonalBests::Offer(1, 27.38, 21.3);
    // The restart saves the store and opens it anew, so the bests read next come from the data
    // folder.
    world.Restart();
    const LevelBests bests = PersonalBests::Read(1);
    EXPECT_EQ(bests.raceMs, 27380);
    EXPECT_EQ(bests.stripMs, 21300);
    EXPECT_FALSE(PersonalBests::Offer(1, 28.0, 22.0).newRace);
}

TEST_F(PersonalBestsTest, ABadStoredBestIsIgnoredAndReplacedByTheNextWin) {
    struct Case {
        const char* name;
        void (*store)(eng::SettingsStore&);
    };
    // A stored 0 or -5 would beat every real time if it were believed. A day is 86,400,000 ms, so
    // the third case is just one over.
    const Case cases[] = {
        {"zero", [](eng::SettingsStore& s) { s.SetInt("best_race_ms_2", 0); }},
        {"negative", [](eng::SettingsStore& s) { s.SetInt("best_race_ms_2", -5); }},
        {"past a day", [](eng::SettingsStore& s) { s.SetInt("best_race_ms_2", 86'400'001); }},
        {"a text", [](eng::SettingsStore& s) { s.SetString("best_race_ms_2", "fast"); }},
        {"a float", [](eng::SettingsStore& s) { s.SetFloat("best_race_ms_2", 12.5f); }},
    };
    for (const Case& c : cases) {
        // Emptying the capture makes the warning checked below belong to this case and not to an
        // earlier one.
        eng::LogSink::TakeCapture();
        c.store(world.Store());
        EXPECT_FALSE(PersonalBests::Read(2).raceMs) << c.name;
        const LevelBests bests = PersonalBests::Offer(2, 40.0, 10.0);
        EXPECT_TRUE(bests.newRace) << c.name;
        EXPECT_EQ(world.Store().GetInt("best_race_ms_2"), 40000) << c.name;
        EXPECT_TRUE(world.Logged("'best_race_ms_2' holds no time of a race")) << c.name;
    }
}

TEST_F(PersonalBestsTest, ATimeThatIsNoneOrUnusableIsNeverKept) {
    // A missing time and a time of 0 are treated alike: neither leaves a key behind.
    const LevelBests bests = PersonalBests::Offer(5, std::nullopt, 0.0);
    EXPECT_FALSE(bests.newRace || bests.newStrip);
    EXPECT_FALSE(world.Store().HasKey("best_race_ms_5"));
    EXPECT_FALSE(world.Store().HasKey("best_strip_ms_5"));
}
