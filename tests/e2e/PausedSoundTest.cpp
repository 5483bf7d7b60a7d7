#include <gtest/gtest.h>

#include "e2e/Listening.h"
#include "e2e/StripRace.h"
#include "platform/audio/AudioSource.h"
#include "services/AudioManager.h"

// The game's pause heard in a real race: the race's sounds fade out, hold, and come back.
namespace {

using e2e::Listening;
using e2e::StripRace;

constexpr double FRAME = StripRace::FRAME;

}  // namespace

// With the music turned down, what is heard is the race alone: the player holding first gear
// on the limiter, the warning, the pacer and the wind, and nothing else happens till the
// engine blows at about 12.7 s. Game time runs on here, so the fade is heard as a device
// would play it while the game stands still.
TEST(PausedSound, TheRaceFadesOutOverAQuarterSecondHoldsSilentAndComesBackOverATenth) {
    StripRace race("hold", 1, "", true);
    race.Seconds(0.5);
    AudioManager::instance->srcBgm->volume = 0.0f;
    race.Seconds(9.5);
    const double paused = race.Now();
    AudioManager::GamePaused(true);
    race.Seconds(1.0);
    const double resumed = race.Now();
    AudioManager::GamePaused(false);
    race.Seconds(0.5);

    const Listening heard(*race.Sound());
    const double before = heard.Level(paused - 0.2, paused);
    ASSERT_GT(before, 0.03) << "the race is heard";
    EXPECT_GT(heard.Level(paused, paused + 0.02), 0.8 * before) << "no cut at the pause";
    const double halfway = heard.Level(paused + 0.115, paused + 0.135);
    EXPECT_GT(halfway, 0.25 * before);
    EXPECT_LT(halfway, 0.75 * before);
    EXPECT_FALSE(heard.AnySound(paused + 0.25 + FRAME, resumed)) << "silent once faded, while paused";
    EXPECT_TRUE(heard.AnySound(resumed, resumed + FRAME));
    EXPECT_LT(heard.Level(resumed, resumed + 0.03), 0.6 * before) << "it comes back, not in at once";
    EXPECT_GT(heard.Level(resumed + 0.15, resumed + 0.35), 0.8 * before);
}
