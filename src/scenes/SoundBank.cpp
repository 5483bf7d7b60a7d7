#include "scenes/SoundBank.h"

#include <array>
#include <vector>

#include "platform/audio/AudioSynth.h"

namespace scenes::SoundBank {
namespace {

using eng::SynthNote;
using eng::Waveform;

constexpr float CHORD_SECONDS = 1.0f;
constexpr int ARPEGGIO_STEPS = 8;

struct Chord {
    float bass;
    std::array<float, 3> tones;
};

// Hz; the tones of each chord are played up and down as eighth notes.
constexpr std::array<Chord, 4> PROGRESSION{{
    {110.00f, {440.00f, 523.25f, 659.25f}},  // A minor
    {87.31f, {349.23f, 440.00f, 523.25f}},   // F
    {130.81f, {392.00f, 523.25f, 659.25f}},  // C
    {98.00f, {392.00f, 493.88f, 587.33f}},   // G
}};

std::vector<SynthNote> MusicNotes() {
    constexpr std::array<int, ARPEGGIO_STEPS> order{0, 1, 2, 1, 0, 1, 2, 1};
    constexpr float step = CHORD_SECONDS / ARPEGGIO_STEPS;
    std::vector<SynthNote> notes;
    for (size_t c = 0; c < PROGRESSION.size(); ++c) {
        const float start = static_cast<float>(c) * CHORD_SECONDS;
        notes.push_back({Waveform::Triangle, start, CHORD_SECONDS, PROGRESSION[c].bass, 0.0f, 0.35f, 0.01f, 0.1f});
        for (int i = 0; i < ARPEGGIO_STEPS; ++i)
            notes.push_back({Waveform::Square, start + static_cast<float>(i) * step, step,
                             PROGRESSION[c].tones[static_cast<size_t>(order[static_cast<size_t>(i)])], 0.0f, 0.08f,
                             0.005f, 0.06f});
    }
    return notes;
}

}  // namespace

const eng::AudioClipHandle& Tap() {
    static const eng::AudioClipHandle clip =
        eng::AudioSynth::Render("tap", {{Waveform::Sine, 0.0f, 0.07f, 900.0f, 500.0f, 0.5f, 0.002f, 0.05f},
                                        {Waveform::Square, 0.0f, 0.02f, 1800.0f, 0.0f, 0.12f, 0.001f, 0.015f}});
    return clip;
}

const eng::AudioClipHandle& Pick() {
    static const eng::AudioClipHandle clip =
        eng::AudioSynth::Render("pick", {{Waveform::Sine, 0.0f, 0.09f, 988.0f, 0.0f, 0.45f, 0.003f, 0.03f},
                                         {Waveform::Sine, 0.07f, 0.18f, 1319.0f, 0.0f, 0.45f, 0.003f, 0.12f}});
    return clip;
}

const eng::AudioClipHandle& Tab() {
    static const eng::AudioClipHandle clip =
        eng::AudioSynth::Render("tab", {{Waveform::Triangle, 0.0f, 0.06f, 700.0f, 0.0f, 0.4f, 0.002f, 0.04f}});
    return clip;
}

const eng::AudioClipHandle& Ticking() {
    static const eng::AudioClipHandle clip =
        eng::AudioSynth::Render("ticking", {{Waveform::Noise, 0.0f, 0.025f, 0.0f, 0.0f, 0.3f, 0.001f, 0.02f},
                                            {Waveform::Square, 0.0f, 0.03f, 2400.0f, 0.0f, 0.1f, 0.001f, 0.02f}});
    return clip;
}

const eng::AudioClipHandle& Music() {
    static const eng::AudioClipHandle clip = eng::AudioSynth::Render("music", MusicNotes());
    return clip;
}

}  // namespace scenes::SoundBank
