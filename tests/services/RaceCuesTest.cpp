/*
 * Runs a table of race moments through RaceCues and compares the clips and pulses each one causes
 * with those listed for it. Play() performs one row and returns what was newly recorded, and the
 * tests repeat the table with both switches on, with sound off and with vibration off. The last
 * test follows a result's sting into the menu music. All of it needs the play scene loaded, since
 * the clips go through the AudioManager found there.
 */
#include "services/RaceCues.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "flow/GameWorld.h"
#include "flow/Names.h"
#include "services/AudioManager.h"

// Every moment of the race, heard and felt: the clip each cue plays on the audio manager's cue
// source and the pulse it sends through the bridge (LONG_PRESS 0 light, VIRTUAL_KEY 1 medium,
// KEYBOARD_TAP 3 heavy). Each obeys its own switch.
namespace {

using Kind = eng::AudioRequestKind;

// One row: a name for failure messages, the call to make, and the clips and pulses expected from
// it in order. An empty list means that there must be none.
struct Cue {
    const char* moment;
    std::function<void()> play;
    std::vector<std::string> clips;
    std::vector<int32_t> pulses;
};

const std::vector<Cue>& Cues() {
    // In the Shift rows the second argument tells whether the shift was accepted and the third
    // whether it was perfect. (3, true, true) adds the "perfect" clip and raises the pulse from 0
    // to 1; (4, false, false) gives only "grind" and no pulse.
    static const std::vector<Cue> cues{
        {"a start light", [] { RaceCues::Light(); }, {"light"}, {}},
        {"go", [] { RaceCues::Go(); }, {"go"}, {}},
        {"the launch", [] { RaceCues::Launch(); }, {"launch"}, {}},
        {"a shift", [] { RaceCues::Shift(2, true, false); }, {"shift"}, {0}},
        {"a perfect shift", [] { RaceCues::Shift(3, true, true); }, {"shift", "perfect"}, {1}},
        {"a shift into neutral", [] { RaceCues::Shift(0, true, false); }, {"shift"}, {0}},
        {"a refused shift", [] { RaceCues::Shift(4, false, false); }, {"grind"}, {}},
        {"the landing", [] { RaceCues::Landing(); }, {"landing"}, {3}},
        {"the drift", [] { RaceCues::Skid(); }, {"skid"}, {}},
        {"a nitro charge", [] { RaceCues::Nitro(); }, {"nitro"}, {}},
        {"the blow-up", [] { RaceCues::BlowUp(); }, {"blowup"}, {3}},
        {"a victory", [] { RaceCues::Result(true); }, {"victory"}, {}},
        {"a failure", [] { RaceCues::Result(false); }, {"fail"}, {}},
        {"a coin", [] { RaceCues::CoinBurst(); }, {"coin"}, {}},
        {"the reward", [] { RaceCues::Reward(); }, {"reward"}, {}},
    };
    return cues;
}

class RaceCuesTest : public ::testing::Test {
protected:
    RaceCuesTest() {
        world.Load(Scenes::PLAY_SCENE);
        world.Frames(1);
    }
    // The cue's clips on the cue source, and its pulses.
    std::pair<std::vector<std::string>, std::vector<int32_t>> Play(const Cue& cue) {
        world.audio->Clear();
        // The pulse record is not emptied between rows, so its length is noted and only what comes
        // after it is returned: with 3 before and 4 after, the last one.
        const size_t pulsesBefore = world.Bridge().HapticRequests().size();
        cue.play();
        std::vector<std::string> clips;
        for (const auto& r : world.audio->OfKind(Kind::PlayOneShot)) {
            EXPECT_EQ(r.request.source, AudioManager::instance->srcCue->Id()) << cue.moment;
            clips.push_back(r.request.clip->name);
        }
        // Kept in one local so that both iterators below belong to the same vector.
        const std::vector<int32_t> all = world.Bridge().HapticRequests();
        return {clips, std::vector<int32_t>(all.begin() + static_cast<long>(pulsesBefore), all.end())};
    }

    GameWorld world;
};

}  // namespace

TEST_F(RaceCuesTest, EachMomentPlaysItsClipAndSendsItsPulse) {
    for (const Cue& cue : Cues()) {
        const auto [clips, pulses] = Play(cue);
        EXPECT_EQ(clips, cue.clips) << cue.moment;
        EXPECT_EQ(pulses, cue.pulses) << cue.moment;
    }
}

TEST_F(RaceCuesTest, WithSoundOffTheyArePulsesOnlyAndWithVibrationOffSoundsOnly) {
    world.Store().SetInt(G::AUDIO, 0);
    for (const Cue& cue : Cues()) {
        const auto [clips, pulses] = Play(cue);
        EXPECT_TRUE(clips.empty()) << cue.moment;
        EXPECT_EQ(pulses, cue.pulses) << cue.moment;
    }
    // Sound goes back on before vibration goes off, so each pass has just one switch off.
    world.Store().SetInt(G::AUDIO, 1);
    world.Store().SetInt(G::HAPTICS, 0);
    for (const Cue& cue : Cues()) {
        const auto [clips, pulses] = Play(cue);
        EXPECT_EQ(clips, cue.clips) << cue.moment;
        EXPECT_TRUE(pulses.empty()) << cue.moment;
    }
}

TEST_F(RaceCuesTest, AResultPlaysItsStingThenTheStartScreensPiece) {
    RaceCues::Result(true);
    AudioManager& audio = *AudioManager::instance;
    // The piece is already set on the source while it waits for the sting to end.
    EXPECT_EQ(audio.srcBgm->clip, audio.menuMusic);
    // Stops 0.1 s before the sting ends and clears the record, then runs to 0.1 s past it. A piece
    // that started too early would be cleared away and the count below would be 0.
    world.Seconds(audio.race.victory->Length() - 0.1);
    world.audio->Clear();
    world.Seconds(0.2);
    const auto plays = world.audio->OfKind(Kind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].request.clip, audio.menuMusic);
}
