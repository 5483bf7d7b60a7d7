#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "car/Player.h"
#include "car/PlayerMove.h"
#include "data/ShippedLevels.h"
#include "e2e/Listening.h"
#include "e2e/StripRace.h"
#include "flow/G.h"
#include "flow/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/store/SettingsStore.h"
#include "sound/PacerVoice.h"

// Whole races through the real scenes, heard: the game mixes its sound into memory in step
// with game time, and the tests measure what a player would hear.
namespace {

using e2e::Listening;
using e2e::StripRace;
using e2e::TracedEvent;

// A V8 at its redline of 8,000 rpm fires 8000 / 60 × 4 times a second.
constexpr double REDLINE_HZ = 8000.0 / 60.0 * 4.0;
// The note is looked for above 150 Hz, where it is in every gear from half a second after the
// go: the V8's uneven firing also repeats every five firings, a fifth of the note below it.
constexpr double NOTE_FLOOR_HZ = 150.0;
// Each gear's top speed in the shipped table, km/h: the engine reaches its redline there.
constexpr float TOP_SPEED[] = {0.0f, 65.0f, 100.0f, 165.0f, 200.0f, 235.0f, 270.0f};
constexpr double FRAME = StripRace::FRAME;

// The car's speed, frame by frame, as the race ran.
class SpeedLog {
public:
    void Record(double t, float kmh) { samples_.push_back({t, kmh}); }
    float At(double t) const {
        for (const auto& [when, kmh] : samples_)
            if (when >= t) return kmh;
        return samples_.empty() ? 0.0f : samples_.back().second;
    }

private:
    std::vector<std::pair<double, float>> samples_;
};

std::vector<double> LightTimes(const StripRace& race) {
    std::vector<double> times;
    for (const TracedEvent& event : race.Events("lights")) times.push_back(event.t);
    return times;
}

}  // namespace

TEST(HeardRace, TheEngineClimbsThroughEachGearDropsAtEachShiftAndFollowsTheSpeed) {
    StripRace race("perfect", ShippedLevelWithGears(6), "", true);
    SpeedLog speed;
    ASSERT_TRUE(race.RunUntil(
        [&] {
            if (race.Move()) speed.Record(race.Now(), race.Move()->speed);
            return !race.Events("marker").empty();  // the ramp
        },
        40.0));
    const Listening heard(*race.Sound());
    std::vector<TracedEvent> shifts;
    for (const TracedEvent& event : race.Events("shift"))
        if (event.Flag("accepted") && event.Number("gear") >= 2) shifts.push_back(event);
    ASSERT_EQ(shifts.size(), 5u);
    const std::vector<double> lights = LightTimes(race);
    ASSERT_EQ(lights.size(), 4u);

    double gearStart = lights.back();  // gear 1 pulls away at go
    for (const TracedEvent& shift : shifts) {
        const int gear = static_cast<int>(shift.Number("gear"));
        const double t = shift.t;
        const double early = heard.Pitch(gearStart + 0.55, gearStart + 0.8, NOTE_FLOOR_HZ);
        const double late = heard.Pitch(t - 0.3, t - 0.05, NOTE_FLOOR_HZ);
        const double next = heard.Pitch(t + 0.55, t + 0.8, NOTE_FLOOR_HZ);
        EXPECT_GT(late, 1.1 * early) << "the note climbs through gear " << gear - 1;
        EXPECT_LT(next, 0.92 * late) << "the note drops at the shift into gear " << gear;
        // The revs are the speed's share of the gear's top speed.
        EXPECT_NEAR(late, REDLINE_HZ * speed.At(t - 0.175) / TOP_SPEED[gear - 1], 0.06 * late) << "gear " << gear - 1;
        EXPECT_NEAR(next, REDLINE_HZ * speed.At(t + 0.675) / TOP_SPEED[gear], 0.06 * next) << "gear " << gear;
        gearStart = t;
    }
}

TEST(HeardRace, FourBeepsAtTheLightTimesTheLastOneHigher) {
    StripRace race("perfect", 1, "", true);
    ASSERT_TRUE(race.RunUntil([&] { return LightTimes(race).size() == 4u; }, 10.0));
    race.Seconds(0.5);
    const Listening heard(*race.Sound());
    const std::vector<double> lights = LightTimes(race);
    for (size_t i = 1; i < lights.size(); ++i) EXPECT_NEAR(lights[i] - lights[i - 1], 1.0, FRAME + 1e-6);

    // A beep is a tone that was not there just before: 880 Hz for a light, 1,760 Hz for go.
    for (size_t i = 0; i < lights.size(); ++i) {
        const double t = lights[i];
        const double hz = i < 3 ? 880.0 : 1760.0;
        EXPECT_GT(heard.Tone(hz, t, t + 0.1), 50.0 * heard.Tone(hz, t - 0.12, t - 0.02)) << "beep " << i + 1;
        const double other = i < 3 ? 1760.0 : 880.0;
        EXPECT_GT(heard.Tone(hz, t, t + 0.1), 4.0 * heard.Tone(other, t, t + 0.1)) << "beep " << i + 1;
    }
    // Nothing else beeps: in 20 ms steps the beeps' tones rise out of the rest exactly four times.
    double peak = 0.0;
    for (double t = 0.0; t < lights.back() + 0.5; t += 0.02)
        peak = std::max(peak, heard.Tone(880.0, t, t + 0.02) + heard.Tone(1760.0, t, t + 0.02));
    int onsets = 0;
    bool sounding = false;
    for (double t = 0.0; t < lights.back() + 0.5; t += 0.02) {
        const bool now = heard.Tone(880.0, t, t + 0.02) + heard.Tone(1760.0, t, t + 0.02) > 0.1 * peak;
        if (now && !sounding) {
            ++onsets;
            EXPECT_NEAR(t, lights[std::min<size_t>(static_cast<size_t>(onsets - 1), 3)], 0.025) << "onset " << onsets;
        }
        sounding = now;
    }
    EXPECT_EQ(onsets, 4);
}

TEST(HeardRace, WithSoundOffTheWholeRaceIsSilentFromTheFirstFrame) {
    StripRace race("perfect", 1, "", true);
    race.Settings().SetInt(G::AUDIO, 0);
    ASSERT_TRUE(race.RunUntil([&] { return !race.Events("result").empty(); }, 60.0));
    race.Seconds(1.0);
    const Listening heard(*race.Sound());
    EXPECT_GT(heard.Seconds(), race.Events("result").front().t) << "the whole race was listened to";
    EXPECT_FALSE(heard.AnySound(0.0, heard.Seconds()));
    EXPECT_TRUE(race.Events("sound").empty()) << "no sound even started";
}

// Held in first gear the car sits at the gear's top speed, its drive cut and given back: the
// limiter cuts the ignition in bursts, a flutter of about 14 a second at the redline.
TEST(HeardRace, HoldingAGearAtItsTopSpeedBouncesOffTheLimiter) {
    StripRace race("hold", 1, "", true);
    double atTop = -1.0;
    ASSERT_TRUE(race.RunUntil(
        [&] {
            if (atTop < 0.0 && race.Move() && race.Move()->speed >= TOP_SPEED[1] - 0.5f) atTop = race.Now();
            return !race.Events("blowup").empty();
        },
        30.0));
    ASSERT_GT(atTop, 0.0);
    const double blown = race.Events("blowup").front().t;
    ASSERT_GT(blown - atTop, 1.5);
    const Listening heard(*race.Sound());

    // The note is looked for above 300 Hz: broken up by the limiter's bursts, the V8's uneven
    // firing also repeats over several firings, and a search down to 40 Hz may take that
    // longer period for the note.
    const double atRedline = heard.Pitch(atTop + 0.3, atTop + 1.3, 300.0, 800.0);
    EXPECT_NEAR(atRedline, REDLINE_HZ, 0.06 * REDLINE_HZ);
    const Listening::Pulse limiter = heard.Pulsing(atTop + 0.3, blown - 0.1, atRedline, 8.0, 25.0);
    EXPECT_NEAR(limiter.hz, 14.0, 2.0);
    EXPECT_GT(limiter.strength, 0.7);
    EXPECT_GT(limiter.depth, 0.3);
    // Just under the top the note runs high and steady: no flutter.
    const double nearTop = heard.Pitch(atTop - 1.0, atTop - 0.2, 300.0, 800.0);
    EXPECT_LT(heard.Pulsing(atTop - 1.0, atTop - 0.2, nearTop, 8.0, 25.0).depth, 0.5 * limiter.depth);
}

// Beside the player at the line the pacer is heard at its full (quieter) level from its own
// side; once the player has pulled far ahead it is faint and, drawing away, a little flat.
TEST(HeardRace, ThePacersEngineIsPlacedByItsDistance) {
    StripRace race("perfect", 1);
    race.Seconds(2.0);
    const GameManager* game = GameManager::instance.get();
    ASSERT_TRUE(game && game->aiSpace);
    const PacerVoice* pacer = game->aiSpace->GetComponentInChildren<PacerVoice>();
    ASSERT_NE(pacer, nullptr);
    const eng::AudioSource& source = *pacer->source;
    const float side = pacer->Owner().Position().x - race.Car()->Owner().Position().x;
    ASSERT_GT(std::fabs(side), 1.0f);
    EXPECT_FLOAT_EQ(source.volume, PacerVoice::VOLUME);
    EXPECT_GT(source.panStereo * side, 0.0f) << "heard from its side";
    EXPECT_FLOAT_EQ(pacer->Tone().pitch, 1.0f);

    float distance = 0.0f;
    ASSERT_TRUE(race.RunUntil(
        [&] {
            distance = glm::length(pacer->Owner().Position() - race.Car()->Owner().Position());
            return distance > 60.0f;
        },
        15.0));
    EXPECT_NEAR(source.volume, PacerVoice::VOLUME * 6.0f / distance, 1e-3f);
    EXPECT_LT(std::fabs(source.panStereo), 0.1f) << "straight behind";
    EXPECT_LT(pacer->Tone().pitch, 0.99f);
}
