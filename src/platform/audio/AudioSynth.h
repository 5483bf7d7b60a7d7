#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Oscillator.h"

namespace eng {

// One tone of a synthesised clip, with straight attack and release ramps.
struct SynthNote {
    Waveform waveform = Waveform::Sine;
    float start = 0.0f;    // seconds into the clip
    float seconds = 0.1f;  // length, ramps included
    float frequency = 440.0f;
    float endFrequency = 0.0f;  // slides linearly to this by the note's end; 0: no slide
    float amplitude = 0.5f;     // 0..1 of full scale
    float attack = 0.005f;      // seconds of fade-in
    float release = 0.05f;      // seconds of fade-out
};

// Small sounds made at load time, so the game ships no sound files: the notes are mixed into
// one mono 16-bit clip as long as the latest note's end. Noise is the same on every run.
namespace AudioSynth {
AudioClipHandle Render(std::string name, const std::vector<SynthNote>& notes, int sampleRate = 22050);
// The same clip, its samples made the first time a mixer plays it.
AudioClipHandle Deferred(std::string name, std::vector<SynthNote> notes, int sampleRate = 22050);
}  // namespace AudioSynth

}  // namespace eng
