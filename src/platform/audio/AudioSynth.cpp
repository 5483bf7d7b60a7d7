/*
 * Mixes notes into mono 16-bit samples, either at once or when the clip is first needed. Each note
 * adds its wave, shaped by its envelope, to a shared float buffer, which is clamped and converted
 * only after the last note. Both ways use the same Samples function, so the same notes give the
 * same sound.
 */
#include "platform/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/NoiseSource.h"

namespace eng::AudioSynth {
namespace {
constexpr double TWO_PI = 6.283185307179586;

float Wave(Waveform waveform, double phase, NoiseSource& noise) {
    // Phase counts cycles, not radians; only the fraction matters.
    const double cycle = phase - std::floor(phase);
    switch (waveform) {
        case Waveform::Sine: return static_cast<float>(std::sin(TWO_PI * cycle));
        case Waveform::Square: return cycle < 0.5 ? 1.0f : -1.0f;
        // Falls from 1 at the cycle's start to -1 at its middle, then climbs back.
        case Waveform::Triangle: return static_cast<float>(4.0 * std::abs(cycle - 0.5) - 1.0);
        case Waveform::Noise: return noise.Next();
        case Waveform::Saw: return static_cast<float>(2.0 * cycle - 1.0);
    }
    return 0.0f;
}

float Envelope(const SynthNote& note, float t) {
    float gain = 1.0f;
    // The lower ramp wins, and a ramp of zero length is skipped to avoid dividing by zero. In a
    // 0.1 s note with a 0.05 s release, the gain at 0.08 s is 0.02 / 0.05 = 0.4.
    if (note.attack > 0.0f) gain = std::min(gain, t / note.attack);
    if (note.release > 0.0f) gain = std::min(gain, (note.seconds - t) / note.release);
    return std::clamp(gain, 0.0f, 1.0f);
}

void MixNote(std::vector<float>& mix, const SynthNote& note, int sampleRate, uint32_t seed) {
    NoiseSource noise(seed);
    // Negative times are raised to 0 first, as a negative float has no defined conversion to
    // size_t.
    const size_t first = static_cast<size_t>(std::max(0.0f, note.start) * static_cast<float>(sampleRate));
    const size_t count = static_cast<size_t>(std::max(0.0f, note.seconds) * static_cast<float>(sampleRate));
    const float endFrequency = note.endFrequency > 0.0f ? note.endFrequency : note.frequency;
    double phase = 0.0;
    for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        const float frequency = note.frequency + (endFrequency - note.frequency) * (t / note.seconds);
        mix[first + i] += note.amplitude * Envelope(note, t) * Wave(note.waveform, phase, noise);
        // Adding up the phase sample by sample keeps the wave unbroken while the frequency slides.
        phase += frequency / sampleRate;
    }
}

float End(const std::vector<SynthNote>& notes) {
    float end = 0.0f;
    for (const SynthNote& note : notes) end = std::max(end, note.start + note.seconds);
    return end;
}

std::vector<int16_t> Samples(const std::vector<SynthNote>& notes, int sampleRate) {
    std::vector<float> mix(static_cast<size_t>(End(notes) * static_cast<float>(sampleRate)), 0.0f);
    // The seed depends on the note's index, so noise notes differ from each other but repeat on
    // every run.
    for (size_t i = 0; i < notes.size(); ++i)
        MixNote(mix, notes[i], sampleRate, 0x9E3779B9u + static_cast<uint32_t>(i));
    std::vector<int16_t> samples(mix.size());
    // Overlapping notes can sum past full scale: 0.8 + 0.8 is held at 1.0 and becomes 32767, where
    // the cast would otherwise wrap.
    std::transform(mix.begin(), mix.end(), samples.begin(),
                   [](float v) { return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); });
    return samples;
}
}  // namespace

AudioClipHandle Render(std::string name, const std::vector<SynthNote>& notes, int sampleRate) {
    return AudioClip::FromSamples(std::move(name), Samples(notes, sampleRate), sampleRate);
}

AudioClipHandle Deferred(std::string name, std::vector<SynthNote> notes, int sampleRate) {
    // Cut to whole samples just as Samples does, so the declared length matches what will be
    // rendered. It is worked out before the notes are moved into the lambda.
    const float seconds = static_cast<float>(static_cast<size_t>(End(notes) * static_cast<float>(sampleRate))) /
                          static_cast<float>(sampleRate);
    return AudioClip::Deferred(std::move(name), seconds, sampleRate,
                               [notes = std::move(notes), sampleRate] { return Samples(notes, sampleRate); });
}

}  // namespace eng::AudioSynth
