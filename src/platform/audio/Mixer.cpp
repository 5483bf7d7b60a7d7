/*
 * Turns requests into changes on a list of voices and sums those voices into stereo frames. Submit
 * walks the list for a source's voices and alters them, or appends a new one through Add. Mix
 * clears the buffer, lets each voice add itself, drops the voices that have ended and bends the
 * sum with Limit. Voices leave the list only in Mix, or in Add when room is needed.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
constexpr float KNEE = 0.9f;  // the mix passes unchanged below this level

// The excess over the knee goes through tanh into the last 0.1, so the curve joins the straight
// part without a corner and approaches 1: an input of 1.0 gives 0.9 + 0.1 * tanh(1), about 0.976.
float Limit(float x) {
    const float a = std::fabs(x);
    if (a <= KNEE) return x;
    const float bent = KNEE + (1.0f - KNEE) * std::tanh((a - KNEE) / (1.0f - KNEE));
    return x < 0.0f ? -bent : bent;
}
}  // namespace

Mixer::Mixer(int sampleRate) : sampleRate_(sampleRate) {}

template <class Action>
void Mixer::ForEachVoiceOf(AudioSourceId source, Action action) {
    for (auto& voice : voices_)
        if (voice->Source() == source) action(*voice);
}

void Mixer::Submit(const AudioRequest& request) {
    switch (request.kind) {
        case AudioRequestKind::Play:
            // The old main voice is only told to fade, so for a moment it sounds together with its
            // successor.
            ForEachVoiceOf(request.source, [](MixerVoice& v) {
                if (v.IsMain()) v.Stop();
            });
            Add(request, true);
            break;
        case AudioRequestKind::PlayOneShot: Add(request, false); break;
        case AudioRequestKind::StopMain:
            ForEachVoiceOf(request.source, [](MixerVoice& v) {
                if (v.IsMain()) v.Stop();
            });
            break;
        case AudioRequestKind::Pause:
            ForEachVoiceOf(request.source, [&](MixerVoice& v) { v.Pause(request.fade); });
            break;
        case AudioRequestKind::Resume:
            ForEachVoiceOf(request.source, [&](MixerVoice& v) { v.Resume(request.fade); });
            break;
        case AudioRequestKind::Stop:
        case AudioRequestKind::Release: ForEachVoiceOf(request.source, [](MixerVoice& v) { v.Stop(); }); break;
        case AudioRequestKind::Adjust:
            ForEachVoiceOf(request.source,
                           [&](MixerVoice& v) { v.Adjust(request.volume, request.pitch, request.pan); });
            break;
    }
}

void Mixer::Add(const AudioRequest& request, bool main) {
    auto voice = std::make_unique<MixerVoice>(request, main, sampleRate_);
    if (voice->Ended()) return;
    // Checked after the Ended test, so an empty clip pushes nobody out. New voices join at the
    // back, which makes the first one-shot found the oldest; if all are main voices, the oldest of
    // those goes.
    if (voices_.size() >= MAX_VOICES) {
        const auto oldest = std::find_if(voices_.begin(), voices_.end(), [](const auto& v) { return !v->IsMain(); });
        voices_.erase(oldest != voices_.end() ? oldest : voices_.begin());
    }
    voices_.push_back(std::move(voice));
}

void Mixer::Mix(float* out, size_t frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    for (auto& voice : voices_) voice->AddTo(out, frames, scratch_);
    std::erase_if(voices_, [](const auto& v) { return v->Ended(); });
    for (size_t i = 0; i < 2 * frames; ++i) out[i] = Limit(out[i]);
}

}  // namespace eng
