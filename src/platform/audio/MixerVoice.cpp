/*
 * Plays one clip by adding its frames, scaled by two gains, to an interleaved stereo buffer. The
 * constructor settles whether the sound comes from a stream or from stored samples. The control
 * calls only set state and let Aim work out the target gains; AddTo then runs AddStream or
 * AddSamples, which call Glide once a frame to move the real gains. ended_ tells the owner to drop
 * the voice and is never taken back.
 */
#include "platform/audio/MixerVoice.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
constexpr float GLIDE_SECONDS = 0.005f;  // a gain moves from 0 to 1 this fast
constexpr float SAMPLE_SCALE = 1.0f / 32768.0f;
constexpr float MIN_PITCH = 0.01f;  // a voice always runs on towards its end

// Returns the aim itself once it is within a step, so the exact comparisons in Glide can come
// true: with a step of 0.25, a value of 0.5 on its way to 1 becomes 0.75, then 1.
float Toward(float value, float aim, float step) {
    return std::fabs(aim - value) <= step ? aim : value + std::clamp(aim - value, -step, step);
}
}  // namespace

// A one-shot ignores the request's loop flag, and a main voice ignores its scales. GlideStep reads
// outputRate_, so that member must stay declared before glideStep_.
MixerVoice::MixerVoice(const AudioRequest& request, bool main, int outputRate)
    : source_(request.source),
      main_(main),
      clip_(request.clip),
      loop_(main && request.loop),
      outputRate_(outputRate),
      volume_(request.volume),
      volumeScale_(main ? 1.0f : request.volumeScale),
      pitch_(request.pitch),
      pitchScale_(main ? 1.0f : request.pitchScale),
      pan_(request.pan),
      glideStep_(GlideStep(GLIDE_SECONDS)) {
    if (clip_ && clip_->IsStream()) {
        stream_ = clip_->makeStream();
    } else if (clip_ && clip_->HasData()) {
        samples_ = &clip_->Samples();
        // Samples are interleaved: 2000 values in 2 channels are 1000 frames.
        clipFrames_ = samples_->size() / static_cast<size_t>(clip_->channels);
    }
    // With no stream and no frames, as for a null clip, the voice is over before it starts and the
    // mixer doesn't take it in.
    ended_ = !stream_ && clipFrames_ == 0;
    Aim();
    // A voice starts at its full level: the clip's own attack shapes its beginning.
    gainLeft_ = aimLeft_;
    gainRight_ = aimRight_;
}

void MixerVoice::Adjust(float volume, float pitch, float pan) {
    volume_ = volume;
    pitch_ = pitch;
    pan_ = pan;
    Aim();
}

void MixerVoice::Stop() {
    stopping_ = true;
    Aim();
}

void MixerVoice::Pause(float fadeSeconds) {
    paused_ = true;
    glideStep_ = GlideStep(fadeSeconds);
    Aim();
}

void MixerVoice::Resume(float fadeSeconds) {
    paused_ = false;
    glideStep_ = GlideStep(fadeSeconds);
    Aim();
}

// The step that crosses the whole range from 0 to 1 in the given time: 5 ms at 48000 Hz are 240
// frames, so 1/240 a frame. Shorter times, 0 included, are raised to 5 ms, which also avoids a
// division by zero.
float MixerVoice::GlideStep(float seconds) const {
    return 1.0f / (std::max(GLIDE_SECONDS, seconds) * static_cast<float>(outputRate_));
}

// Balance: the centre plays at full level on both sides; towards a side the other fades.
void MixerVoice::Aim() {
    // The scale is applied before the clamp, so the product can't exceed full level. At full level
    // a pan of 0.5 aims at 0.5 on the left and 1 on the right.
    const float level = paused_ || stopping_ ? 0.0f : std::clamp(volume_ * volumeScale_, 0.0f, 1.0f);
    const float pan = std::clamp(pan_, -1.0f, 1.0f);
    aimLeft_ = level * std::min(1.0f, 1.0f - pan);
    aimRight_ = level * std::min(1.0f, 1.0f + pan);
}

bool MixerVoice::Glide() {
    gainLeft_ = Toward(gainLeft_, aimLeft_, glideStep_);
    gainRight_ = Toward(gainRight_, aimRight_, glideStep_);
    // A long pause or resume fade sets a small step for itself alone; once both gains arrive,
    // later changes move at the short glide again.
    if (gainLeft_ == aimLeft_ && gainRight_ == aimRight_) glideStep_ = GlideStep(GLIDE_SECONDS);
    const bool silent = gainLeft_ == 0.0f && gainRight_ == 0.0f;
    if (silent && stopping_) ended_ = true;
    return !(silent && (stopping_ || paused_));
}

void MixerVoice::AddTo(float* out, size_t frames, std::vector<float>& scratch) {
    if (ended_) return;
    if (paused_ && gainLeft_ == 0.0f && gainRight_ == 0.0f) return;  // held where it was
    if (stream_)
        AddStream(out, frames, scratch);
    else
        AddSamples(out, frames);
}

// Blends two neighbouring frames: position 2.25 is frame 2 plus a quarter of the way to frame 3. A
// mono clip feeds its one channel to both sides, and channels past the second are not read.
void MixerVoice::ReadFrame(double position, float& left, float& right) const {
    const size_t channels = static_cast<size_t>(clip_->channels);
    const size_t i = static_cast<size_t>(position);
    const float t = static_cast<float>(position - static_cast<double>(i));
    // The frame after the last one is the first again for a loop, silence otherwise.
    const size_t next = i + 1 < clipFrames_ ? i + 1 : (loop_ ? 0 : clipFrames_);
    const int16_t* data = samples_->data();
    auto at = [&](size_t frame, size_t channel) {
        return frame < clipFrames_ ? static_cast<float>(data[frame * channels + channel]) * SAMPLE_SCALE : 0.0f;
    };
    left = at(i, 0) + t * (at(next, 0) - at(i, 0));
    const size_t r = channels > 1 ? 1 : 0;
    right = at(i, r) + t * (at(next, r) - at(i, r));
}

void MixerVoice::AddSamples(float* out, size_t frames) {
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 moves half a frame at a time in a
    // 44100 Hz mix.
    const double step =
        static_cast<double>(std::max(MIN_PITCH, pitch_ * pitchScale_)) * clip_->sampleRate / outputRate_;
    const double length = static_cast<double>(clipFrames_);
    for (size_t f = 0; f < frames; ++f) {
        // Leaving before position_ moves lets a paused voice resume at the very frame where it
        // fell silent.
        if (!Glide()) return;
        float left = 0.0f;
        float right = 0.0f;
        ReadFrame(position_, left, right);
        out[2 * f] += gainLeft_ * left;
        out[2 * f + 1] += gainRight_ * right;
        position_ += step;
        if (position_ < length) continue;
        if (!loop_) {
            ended_ = true;
            return;
        }
        // Keeps the fraction past the end, so the loop holds its timing: in a clip of 100 frames,
        // 100.5 becomes 0.5. It also copes with a step longer than the clip.
        position_ = std::fmod(position_, length);
    }
}

// A looping stream starts afresh from its clip when one pass ends.
size_t MixerVoice::RenderStream(float* into, size_t frames) {
    // A short count means that the pass has ended. The loop fills the rest of the same block from
    // a new stream, so no gap is heard, and gives up on one that yields nothing, which would
    // otherwise spin forever.
    size_t done = stream_->Render(into, frames, outputRate_);
    while (done < frames && loop_) {
        stream_ = clip_->makeStream();
        const size_t more = stream_ ? stream_->Render(into + 2 * done, frames - done, outputRate_) : 0;
        if (more == 0) break;
        done += more;
    }
    return done;
}

void MixerVoice::AddStream(float* out, size_t frames, std::vector<float>& scratch) {
    // The stream renders here first, so that each frame can be scaled by its own gain before it
    // joins the shared mix.
    scratch.resize(2 * frames);
    const size_t done = RenderStream(scratch.data(), frames);
    for (size_t f = 0; f < done; ++f) {
        if (!Glide()) return;
        out[2 * f] += gainLeft_ * scratch[2 * f];
        out[2 * f + 1] += gainRight_ * scratch[2 * f + 1];
    }
    if (done < frames) ended_ = true;
}

}  // namespace eng
