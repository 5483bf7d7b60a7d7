#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "e2e/Listening.h"
#include "e2e/StripRace.h"
#include "platform/audio/MusicStream.h"
#include "platform/input/ScriptedInputSource.h"
#include "scenes/Music.h"
#include "services/AudioManager.h"

// The settings panel's sound switch in the middle of a race, heard through the real scenes.
namespace {

using e2e::Listening;
using e2e::StripRace;
using e2e::TracedEvent;

constexpr double FRAME = StripRace::FRAME;

// When the sound switch stored `value` under "Audio".
double Switched(const StripRace& race, int64_t value) {
    for (const TracedEvent& event : race.Events("settings"))
        if (event.Text("key") == "Audio" && static_cast<int64_t>(event.Number("value")) == value) return event.t;
    return -1.0;
}

double Started(const StripRace& race, const std::string& clip) {
    for (const TracedEvent& event : race.Events("sound"))
        if (event.Text("clip") == clip) return event.t;
    return -1.0;
}

// The race's piece on its own from its top, as the mixer makes it, for `frames` frames.
std::vector<float> RacePiece(size_t frames, int rate) {
    eng::MusicStream piece(scenes::Music::RaceTheme(), true);
    std::vector<float> stereo(2 * frames);
    piece.Render(stereo.data(), frames, rate);
    std::vector<float> mono(frames);
    for (size_t i = 0; i < frames; ++i) mono[i] = stereo[2 * i] + stereo[2 * i + 1];
    return mono;
}

double Correlation(const std::vector<float>& a, size_t atA, const std::vector<float>& b, size_t atB, size_t count) {
    double xy = 0.0, xx = 0.0, yy = 0.0;
    for (size_t i = 0; i < count; ++i) {
        xy += a[atA + i] * b[atB + i];
        xx += a[atA + i] * a[atA + i];
        yy += b[atB + i] * b[atB + i];
    }
    return xx > 0.0 && yy > 0.0 ? xy / std::sqrt(xx * yy) : 0.0;
}

struct BestMatch {
    size_t at = 0;  // in the piece
    double correlation = -1.0;
};

// Where within three frames of `around` in the piece half a second heard from `from` fits best
// (the piece's sample `at` lines up with the heard sample `from`, a tenth of a second in).
BestMatch Match(const Listening& heard, size_t from, const std::vector<float>& piece, size_t around, size_t frame) {
    BestMatch best;
    const size_t lead = heard.At(0.1);
    for (size_t at = around - 3 * frame; at <= around + 3 * frame; ++at) {
        const double match = Correlation(heard.Mono(), from, piece, at + lead, heard.At(0.5));
        if (match > best.correlation) best = {at, match};
    }
    return best;
}

// Opens the settings, flips the sound switch and closes the panel, half a second apart. The
// open panel holds the race, and the heard sound stands with the race's clock: all three
// presses are heard at one moment of the race.
void FlipSound(StripRace& race) {
    race.Script().PressControl(race.Now(), "settings");
    race.Seconds(0.5);
    race.Script().PressControl(race.Now(), "sound");
    race.Seconds(0.5);
    race.Script().PressControl(race.Now(), "settings_close");
    race.Seconds(0.5);
}

}  // namespace

TEST(SoundSwitch, OffSilencesTheRaceRunningOnAndPausesTheMusicOnResumesItWhereItWas) {
    StripRace race("perfect", 1, "", true);
    race.Seconds(10.0);  // on the strip in the car's top gear, the race's piece playing
    FlipSound(race);
    race.Seconds(2.0);  // the race runs on with sound off
    ASSERT_TRUE(AudioManager::instance->srcBgm->IsPaused());
    FlipSound(race);
    race.Seconds(1.0);
    EXPECT_TRUE(AudioManager::instance->srcBgm->IsPlaying());

    const double off = Switched(race, 0);
    const double on = Switched(race, 1);
    const double pieceStart = Started(race, "music_race");
    ASSERT_GT(off, 0.0);
    ASSERT_GT(on, off + 1.5);
    const Listening heard(*race.Sound());
    const int rate = heard.Rate();
    ASSERT_TRUE(heard.AnySound(off - 0.5, off)) << "the race was heard before";

    // The race's sounds fade out over the quarter second the pause gives them as the panel
    // opens, under the clicks of the panel; once they have, nothing at all until sound is on
    // again, though the race ran on meanwhile.
    EXPECT_LT(heard.Level(off + 0.15, off + 0.25), 0.25 * heard.Level(off - 0.1, off));
    EXPECT_FALSE(heard.AnySound(off + 0.25 + FRAME, on));
    EXPECT_TRUE(heard.AnySound(on, on + FRAME * 2)) << "sound comes back within a frame";

    // The piece goes on from where it was paused: what is heard after the switch matches the
    // piece within a frame after the pause, and far better than the piece's top or where it
    // would have got to had it played on. The match is never close to whole: the music is
    // heard under both engines and the wind.
    const size_t pausedAt = heard.At(off) - heard.At(pieceStart);
    const size_t playedOn = heard.At(on) - heard.At(pieceStart);
    const std::vector<float> piece = RacePiece(heard.At(on + 1.0) - heard.At(pieceStart), rate);
    const size_t frame = heard.At(FRAME) + 1;
    const BestMatch resumed = Match(heard, heard.At(on + 0.1), piece, pausedAt, frame);
    EXPECT_LE(resumed.at, pausedAt + frame);
    EXPECT_GE(resumed.at, pausedAt);
    EXPECT_GT(resumed.correlation, 0.2);
    EXPECT_GT(resumed.correlation, 1.3 * Match(heard, heard.At(on + 0.1), piece, playedOn, frame).correlation);
    EXPECT_GT(resumed.correlation, 1.3 * Match(heard, heard.At(on + 0.1), piece, 3 * frame, frame).correlation);
}
