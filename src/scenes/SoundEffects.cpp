/*
 * Synthesises the race's effects sample by sample from tones, filtered noise and envelopes. Each
 * public function hands Effect a factory; when the clip's samples are needed, Effect calls it for
 * a fresh generator, runs that over the clip's time and scales the result to a common peak.
 * Generators carry state (phases, filter memory, noise), so they must be called once for each
 * sample, in order of time. Since the peak is evened out at the end, the weights inside a recipe
 * set only the balance between its layers.
 */
#include "scenes/SoundEffects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/Biquad.h"
#include "platform/audio/NoiseSource.h"
#include "platform/audio/Oscillator.h"

namespace scenes::SoundEffects {
namespace {

using eng::Biquad;
using eng::NoiseSource;
using eng::Oscillator;
using eng::Waveform;

constexpr int RATE = 44100;
constexpr float FRATE = static_cast<float>(RATE);
constexpr float PEAK = 0.9f;  // every effect is made this loud; the cues set how loud it plays
constexpr float TWO_PI = 6.28318530717959f;

using Sample = std::function<float(float t)>;

// A clip of `seconds` whose samples `make()`'s generator gives, scaled to PEAK. With `loop`,
// its last `loop` seconds are faded into its start, so it repeats without a seam.
eng::AudioClipHandle Effect(std::string name, float seconds, const std::function<Sample()>& make, float loop = 0.0f) {
    const auto count = static_cast<size_t>(seconds * FRATE);
    const auto overlap = static_cast<size_t>(loop * FRATE);
    // The maker runs later, so it captures the sizes and a copy of `make`; a reference would
    // outlive the caller's temporary.
    return eng::AudioClip::Deferred(
        std::move(name), static_cast<float>(count - overlap) / FRATE, RATE, [count, overlap, make] {
            // Each synthesis starts from a new generator, with phases, filters and noise seeds at
            // their beginnings.
            Sample sample = make();
            std::vector<float> y(count);
            for (size_t i = 0; i < count; ++i) y[i] = sample(static_cast<float>(i) / FRATE);
            for (size_t i = 0; i < overlap; ++i) {
                // At i = 0 the sample is wholly y[count - overlap], the one that follows the last
                // sample kept, so the jump from end to start is smooth. With no overlap the loop
                // does not run and nothing is divided by zero.
                const float fade = static_cast<float>(i) / static_cast<float>(overlap);
                y[i] = y[i] * fade + y[count - overlap + i] * (1.0f - fade);
            }
            y.resize(count - overlap);
            // The tiny floor keeps the scale finite for a silent clip.
            float peak = 1e-6f;
            for (float v : y) peak = std::max(peak, std::fabs(v));
            const float scale = PEAK / peak;
            std::vector<int16_t> samples(y.size());
            // The loudest sample becomes 0.9 * 32767, about 29490, which fits in 16 bits.
            std::transform(y.begin(), y.end(), samples.begin(),
                           [scale](float v) { return static_cast<int16_t>(std::lround(v * scale * 32767.0f)); });
            return samples;
        });
}

Biquad Band(float hz, float q) {
    Biquad filter;
    filter.BandPass(hz, q, FRATE);
    return filter;
}
// A q of 0.707 gives the flattest pass band, with no bump at the cutoff.
Biquad Low(float hz, float q = 0.707f) {
    Biquad filter;
    filter.LowPass(hz, q, FRATE);
    return filter;
}
Biquad High(float hz, float q = 0.707f) {
    Biquad filter;
    filter.HighPass(hz, q, FRATE);
    return filter;
}

// Falls to about 0.37 after `seconds`. It exceeds 1 for negative t, so delayed layers must hold t
// at zero or stay silent until they start.
float Decay(float t, float seconds) { return std::exp(-t / seconds); }
// A straight ramp from 0 that starts a sound without a click.
float Rise(float t, float seconds) { return std::min(1.0f, t / seconds); }
// 1 until `from`, then falling to 0 at `to`.
float Fade(float t, float from, float to) { return std::clamp((to - t) / (to - from), 0.0f, 1.0f); }

// A tyre's squeal: a wavering tone with hiss around it.
struct Squeal {
    // Must stay the first member: the noise seed is made from it, and members are initialised in
    // order of declaration.
    float hz;
    Oscillator tone{Waveform::Triangle};
    NoiseSource noise{static_cast<uint32_t>(hz)};
    Biquad hiss = Band(2600.0f, 1.4f);
    Biquad grain = Band(900.0f, 0.9f);

    float operator()(float t) {
        // The wobble stays within 0.85 to 1.15, so a 1000 Hz squeal wanders between 850 and 1150
        // Hz.
        const float wobble = 1.0f + 0.1f * std::sin(TWO_PI * 7.0f * t) + 0.05f * std::sin(TWO_PI * 17.3f * t);
        return 0.35f * tone.Next(hz * wobble, FRATE) + 0.7f * hiss.Process(noise.Next()) +
               0.3f * grain.Process(noise.Next());
    }
};

// A dull thump whose pitch falls from `from` to `to` Hz.
struct Thump {
    float from, to, fall;
    float phase = 0.0f;
    float operator()(float t) {
        // Adds up the cycles passed, so the falling pitch bends without breaks. Thump{130, 55,
        // 0.05} starts near 130 Hz and is down to about 83 Hz after 0.05 s.
        phase += (to + (from - to) * Decay(t, fall)) / FRATE;
        return std::sin(TWO_PI * phase);
    }
};

float Beep(float t, float hz, float holdUntil, float release) {
    const float tone = 0.8f * std::sin(TWO_PI * hz * t) + 0.15f * std::sin(TWO_PI * 2.0f * hz * t) +
                       0.05f * std::sin(TWO_PI * 3.0f * hz * t);
    // Full level until holdUntil, then an exponential release that starts from 1, so there is no
    // step between them.
    const float envelope = Rise(t, 0.003f) * (t < holdUntil ? 1.0f : Decay(t - holdUntil, release));
    return tone * envelope;
}

// A bell-like note: a sine whose brightness (frequency modulation) dies away.
float Bell(float t, float hz, float decay) {
    // Lets callers pass t minus a delay to start a note late.
    if (t < 0.0f) return 0.0f;
    const float brightness = 1.2f * Decay(t, 0.15f);
    return std::sin(TWO_PI * hz * t + brightness * std::sin(TWO_PI * 2.0f * hz * t)) * Decay(t, decay) *
           Rise(t, 0.002f);
}

}  // namespace

eng::AudioClipHandle LightBeep() {
    return Effect("light", 0.25f, [] { return [](float t) { return Beep(t, 880.0f, 0.18f, 0.012f); }; });
}

eng::AudioClipHandle GoBeep() {
    return Effect("go", 0.6f, [] {
        // The second tone, 4 Hz away from the first, beats against it four times a second: that is
        // the shimmer.
        return [](float t) { return Beep(t, 1760.0f, 0.45f, 0.03f) + 0.3f * Beep(t, 1764.0f, 0.45f, 0.03f); };
    });
}

eng::AudioClipHandle ShiftClunk() {
    return Effect("shift", 0.2f, [] {
        return [thump = Thump{130.0f, 55.0f, 0.05f}, click = Band(3200.0f, 4.0f), clack = Band(1400.0f, 2.0f),
                noise = NoiseSource(11)](float t) mutable {
            const float n = noise.Next();
            // The clack comes 30 ms after the click; its filter is not fed before that.
            const float late = t - 0.03f;
            return 0.8f * thump(t) * Decay(t, 0.05f) + 2.5f * click.Process(n) * Decay(t, 0.008f) +
                   (late > 0.0f ? 1.2f * clack.Process(n) * Decay(late, 0.012f) : 0.0f);
        };
    });
}

eng::AudioClipHandle PerfectChime() {
    return Effect("perfect", 0.7f, [] {
        return [sparkle = High(7000.0f), noise = NoiseSource(23)](float t) mutable {
            return 0.6f * Bell(t, 1318.5f, 0.25f) + 0.5f * Bell(t - 0.06f, 1975.5f, 0.3f) +
                   0.3f * sparkle.Process(noise.Next()) * Decay(t, 0.05f);
        };
    });
}

eng::AudioClipHandle GearGrind() {
    return Effect("grind", 0.4f, [] {
        return [teeth = Band(1800.0f, 3.0f), rattle = Oscillator(Waveform::Square), beat = Oscillator(Waveform::Saw),
                noise = NoiseSource(31)](float t) mutable {
            // Halved and lifted by 0.5, the saw opens and closes the noise 45 times a second.
            const float chatter = 0.5f + 0.5f * beat.Next(45.0f, FRATE);
            const float envelope = Rise(t, 0.01f) * Decay(t, 0.25f);
            return (2.0f * teeth.Process(noise.Next()) * chatter + 0.2f * rattle.Next(95.0f, FRATE)) * envelope;
        };
    });
}

eng::AudioClipHandle LaunchScreech() {
    return Effect("launch", 1.1f, [] {
        return [squeal = Squeal{1150.0f}, rumble = Low(300.0f), noise = NoiseSource(41)](float t) mutable {
            // The decay alone would still be at about 0.11 when the clip ends at 1.1 s; the fade
            // brings it to 0 there.
            const float envelope = Rise(t, 0.02f) * Decay(t, 0.5f) * Fade(t, 0.9f, 1.1f);
            return (squeal(t) + 0.8f * rumble.Process(noise.Next())) * envelope;
        };
    });
}

eng::AudioClipHandle LandingTyres() {
    return Effect("landing", 0.7f, [] {
        return [thump = Thump{70.0f, 38.0f, 0.08f}, body = Band(400.0f, 1.0f), squeal = Squeal{1000.0f},
                noise = NoiseSource(53)](float t) mutable {
            // Held at 0 for the first 20 ms, which keeps Rise at 0 and the squeal silent until the
            // thump has landed.
            const float late = std::max(0.0f, t - 0.02f);
            return 0.9f * thump(t) * Decay(t, 0.12f) + 1.2f * body.Process(noise.Next()) * Decay(t, 0.06f) +
                   0.5f * squeal(t) * Rise(late, 0.01f) * Decay(late, 0.2f) * Fade(t, 0.55f, 0.7f);
        };
    });
}

eng::AudioClipHandle Skid() {
    return Effect("skid", 1.8f, [] {
        return [squeal = Squeal{950.0f}](float t) mutable {
            // Swings the level between 0.5 and 1 at 1.3 Hz.
            const float drift = 0.75f + 0.25f * std::sin(TWO_PI * 1.3f * t);
            return squeal(t) * drift * Rise(t, 0.05f) * Fade(t, 1.4f, 1.8f);
        };
    });
}

eng::AudioClipHandle NitroWhoosh() {
    return Effect("nitro", 1.3f, [] {
        return [rush = Biquad(), push = Low(200.0f), puff = High(4000.0f), boom = Oscillator(Waveform::Sine),
                noise = NoiseSource(61), n = 0](float t) mutable {
            // The band climbs three octaves, from 350 to 2800 Hz, over 0.6 s and then stays. It is
            // retuned every 16 samples to save work; n starts at 0, so the filter is set before
            // its first use.
            if (n++ % 16 == 0) rush.BandPass(350.0f * std::pow(8.0f, std::min(1.0f, t / 0.6f)), 1.2f, FRATE);
            const float x = noise.Next();
            return 1.6f * rush.Process(x) * Rise(t, 0.03f) * Decay(t, 0.55f) +
                   (0.5f * push.Process(x) + 0.4f * boom.Next(55.0f, FRATE)) * Decay(t, 0.7f) * Rise(t, 0.05f) +
                   0.4f * puff.Process(x) * Decay(t, 0.04f);
        };
    });
}

eng::AudioClipHandle OverheatAlarm() {
    return Effect("overheat", 0.5f, [] {
        return [](float t) {
            // Beeps start at 0 and 0.25 s with 0.11 s of silence after each, the last ending at
            // 0.5 s. The loop therefore keeps an even rhythm and needs no overlap.
            if (t < 0.14f) return Beep(t, 1480.0f, 0.12f, 0.006f);
            if (t >= 0.25f && t < 0.39f) return Beep(t - 0.25f, 1175.0f, 0.12f, 0.006f);
            return 0.0f;
        };
    });
}

eng::AudioClipHandle BlowUp() {
    return Effect("blowup", 2.6f, [] {
        return [body = Biquad(), crackle = Band(3000.0f, 2.0f), thump = Thump{60.0f, 28.0f, 0.3f},
                noise = NoiseSource(71), pops = NoiseSource(72), popLeft = 0.0f, n = 0](float t) mutable {
            // The cutoff sinks from 5000 Hz towards 150 Hz, passing about 1930 Hz at 0.3 s, so the
            // boom darkens as it rolls away.
            if (n++ % 16 == 0) body.LowPass(150.0f + 4850.0f * Decay(t, 0.3f), 0.8f, FRATE);
            const float x = noise.Next();
            // Debris: short bursts, thinning out as it settles.
            if (popLeft <= 0.0f && t > 0.15f && pops.Unit() < 0.004f * Decay(t - 0.15f, 0.8f)) popLeft = 0.006f;
            popLeft -= 1.0f / FRATE;
            // Between bursts the filter is fed silence, so its ringing dies away instead of
            // freezing until the next pop.
            const float debris = popLeft > 0.0f ? 2.5f * crackle.Process(x) : crackle.Process(0.0f);
            return x * Decay(t, 0.02f) + 1.4f * body.Process(x) * Decay(t, 0.6f) + 0.9f * thump(t) * Decay(t, 0.4f) +
                   debris * Fade(t, 2.2f, 2.6f);
        };
    });
}

eng::AudioClipHandle CoinBurst() {
    return Effect("coin", 0.35f, [] {
        return [tone = Oscillator(Waveform::Square), soften = Low(6000.0f)](float t) mutable {
            const float hz = t < 0.06f ? 987.8f : 1318.5f;
            // Both sides are at 1 when the note changes at 0.06 s, so the level does not jump.
            const float envelope = t < 0.06f ? Rise(t, 0.002f) : Decay(t - 0.06f, 0.12f);
            return soften.Process(0.5f * tone.Next(hz, FRATE)) * envelope +
                   0.2f * std::sin(TWO_PI * 2.0f * hz * t) * envelope;
        };
    });
}

eng::AudioClipHandle Reward() {
    return Effect("reward", 0.8f, [] {
        return [](float t) {
            constexpr float NOTES[] = {1046.5f, 1318.5f, 1568.0f, 2093.0f};  // C6 E6 G6 C7
            float y = 0.0f;
            // Notes enter 0.06 s apart, at 0, 0.06, 0.12 and 0.18 s, and each rings longer than
            // the one before, from 0.2 to 0.35 s. Their sum may pass 1; Effect scales it back.
            for (int i = 0; i < 4; ++i)
                y += Bell(t - 0.06f * static_cast<float>(i), NOTES[i], 0.2f + 0.05f * static_cast<float>(i));
            return y;
        };
    });
}

// Gusts at 0.5 and 1.5 Hz repeat every 2 s, and the seam is faded over: the loop is endless.
eng::AudioClipHandle Wind() {
    // Of the 2.25 s generated, 0.25 s is folded into the start, leaving 2 s: one whole slow gust
    // and three fast ones. Changing either length or a gust rate must keep whole cycles, or the
    // gusts jump at the seam.
    return Effect(
        "wind", 2.25f,
        [] {
            return [low = Low(900.0f, 0.5f), howl = Band(420.0f, 0.8f), noise = NoiseSource(81)](float t) mutable {
                const float x = noise.Next();
                const float gust = 0.75f + 0.15f * std::sin(TWO_PI * 0.5f * t) + 0.1f * std::sin(TWO_PI * 1.5f * t);
                return (low.Process(x) + 0.8f * howl.Process(x)) * gust;
            };
        },
        0.25f);
}

}  // namespace scenes::SoundEffects
