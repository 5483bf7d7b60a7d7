/*
 * Checks the login times stamped when the application starts: the first is written once and kept,
 * the latest is renewed at each start. A stamp is a tick count with kind bits on top, saved as
 * signed decimal text, so the tests strip those bits with TicksOf before comparing times.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "flow/GameWorld.h"
#include "flow/Names.h"
#include "services/LoginStamp.h"

namespace {

// The stamp's tick count, checked to be in the saved form: negative, local-kind bits set.
int64_t TicksOf(const std::string& stamp) {
    // stoll stops quietly at the first character that is no digit; turning the number back into
    // text below catches such a tail.
    const int64_t value = std::stoll(stamp);
    EXPECT_LT(value, 0);
    EXPECT_EQ(std::to_string(value), stamp) << "plain signed decimal";
    const auto bits = static_cast<uint64_t>(value);
    EXPECT_TRUE(bits >> 63 & 1) << "bit 63 set";
    EXPECT_FALSE(bits >> 62 & 1) << "bit 62 clear";
    // With the kind bits gone the result can be compared with LoginStamp::Ticks.
    return static_cast<int64_t>(bits & LoginStamp::TICKS_MASK);
}

class PrepareTest : public ::testing::Test {
protected:
    void StartApplication() {
        world.Load(scenes::START_SCENE);
        world.Frames(2);
    }
    std::string Stamp(const char* key) const { return world.Store().GetString(key, ""); }

    GameWorld world;
};

TEST_F(PrepareTest, TheFirstStartStampsBothTimesAndMovesToThePlayScene) {
    // The clock is read on both sides of the start, so the stamps are bounded without knowing
    // their exact value.
    const int64_t before = LoginStamp::Ticks(std::chrono::system_clock::now());
    StartApplication();
    const int64_t after = LoginStamp::Ticks(std::chrono::system_clock::now());
    EXPECT_EQ(world.engine->ActiveSceneName(), Scenes::PLAY_SCENE);
    const int64_t first = TicksOf(Stamp(G::FIRST_LOGIN_TIME));
    const int64_t login = TicksOf(Stamp(G::LOGIN_TIME));
    EXPECT_GE(first, before);
    EXPECT_LE(first, login);
    EXPECT_LE(login, after);
    EXPECT_EQ(world.LogCount("Saving first login time:"), 1);
    EXPECT_EQ(world.LogCount("Saving login time:"), 1);
}

TEST_F(PrepareTest, LaterStartsKeepTheFirstStampAndRenewTheLatest) {
    StartApplication();
    const std::string first = Stamp(G::FIRST_LOGIN_TIME);
    const std::string login = Stamp(G::LOGIN_TIME);
    world.Restart();
    StartApplication();
    EXPECT_EQ(Stamp(G::FIRST_LOGIN_TIME), first);
    EXPECT_GT(TicksOf(Stamp(G::LOGIN_TIME)), TicksOf(login));
    EXPECT_EQ(world.LogCount("Saving first login time:"), 1);
    // The log count runs on across the restart: one line from each start.
    EXPECT_EQ(world.LogCount("Saving login time:"), 2);
}

TEST(LoginStamp, TicksCountFromTheFirstDayOfYearOne) {
    // A tick is 100 ns: 719162 days to 1970 times 86400 s times 10000000 gives this number.
    EXPECT_EQ(LoginStamp::Ticks(std::chrono::system_clock::time_point{}), 621355968000000000);
    // 2000-01-01 00:00:00 UTC.
    EXPECT_EQ(LoginStamp::Ticks(std::chrono::system_clock::from_time_t(946684800)), 630822816000000000);
    // The kind bit makes the signed value negative, hence the cast before it becomes text.
    EXPECT_EQ(LoginStamp::Stamp(std::chrono::system_clock::from_time_t(946684800)),
              std::to_string(static_cast<int64_t>(630822816000000000ULL | LoginStamp::LOCAL_KIND)));
}

}  // namespace
