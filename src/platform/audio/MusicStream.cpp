/*
 * Renders a score one sample at a time: it starts the notes that are due, sums their voices with
 * each part's pan, feeds an echo and scales the result. The first Render fixes the sample rate,
 * and with it the length of the pass, the tail and the echo. Time is counted in samples from the
 * top of the pass, so note starts don't depend on block sizes. Notes are taken in stored order and
 * must be sorted by beat to start on time.
 */
#include "platform/audio/MusicStream.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
constexpr float TAIL_SECONDS = 2.0f;  // a single pass rings on this long after its last note ends
constexpr size_t SWEEP_FRAMES = 256;  // finished notes are cleared away this often
}  // namespace

MusicStream::MusicStream(std::shared_ptr<const Score> score, bool loop) : score_(std::move(score)), loop_(loop) {}

AudioClipHandle MusicStream::Clip(std::shared_ptr<const Score> score, bool loop) {
    const float seconds = static_cast<float>(score->Seconds()) + (loop ? 0.0f : TAIL_SECONDS);
    // Copied now, because the capture below moves the score away.
    std::string name = score->name;
    return AudioClip::Streamed(std::move(name), seconds,
                               [score = std::move(score), loop] { return std::make_unique<MusicStream>(score, loop); });
}

// Rounded from the beat itself rather than added up note by note, so errors don't pile up: beat 3
// at 0.5 s a beat and 48000 Hz is sample 72000.
int64_t MusicStream::StartSample(const ScoreNote& note) const {
    return static_cast<int64_t>(std::llround(note.beat * score_->SecondsPerBeat() * rate_));
}

void MusicStream::StartDueNotes() {
    const auto& notes = score_->notes;
    // nextStart_ spares working out the next start for every sample. Its 0 at the top of a pass
    // only lets the loop below check the real start.
    if (next_ >= notes.size() || nextStart_ > sample_) return;
    while (next_ < notes.size() && StartSample(notes[next_]) <= sample_) {
        const ScoreNote& note = notes[next_++];
        // A note with an instrument number out of range is passed over. A voice keeps a pointer to
        // its instrument, which score_ keeps alive.
        if (note.instrument >= 0 && static_cast<size_t>(note.instrument) < score_->instruments.size())
            voices_.emplace_back(score_->instruments[static_cast<size_t>(note.instrument)], note,
                                 score_->SecondsPerBeat(), rate_);
    }
    nextStart_ = next_ < notes.size() ? StartSample(notes[next_]) : 0;
}

bool MusicStream::Finished() const { return !loop_ && sample_ >= passSamples_ && voices_.empty() && tailLeft_ <= 0; }

size_t MusicStream::Render(float* out, size_t frames, int sampleRate) {
    if (rate_ == 0.0f) {
        rate_ = static_cast<float>(sampleRate);
        passSamples_ = static_cast<int64_t>(std::llround(score_->Seconds() * rate_));
        tailLeft_ = static_cast<int64_t>(TAIL_SECONDS * rate_);
        echo_.emplace(static_cast<float>(score_->echoBeats * score_->SecondsPerBeat()), score_->echoFeedback, rate_);
    }
    size_t f = 0;
    for (; f < frames; ++f) {
        // Done voices give 0 until they are cleared, so a sweep now and then is enough; Finished
        // may see the empty list up to 256 frames late.
        if (f % SWEEP_FRAMES == 0) std::erase_if(voices_, [](const MusicVoice& v) { return v.Done(); });
        if (Finished()) break;
        // A loop rewinds only the clock and the note index; voices and echo carry on over the
        // seam. A single pass counts its tail down from here, even while voices still ring.
        if (sample_ >= passSamples_) {
            if (loop_) {
                sample_ = 0;
                next_ = 0;
                nextStart_ = 0;
            } else {
                --tailLeft_;
            }
        }
        StartDueNotes();
        float left = 0.0f, right = 0.0f, send = 0.0f;
        for (MusicVoice& voice : voices_) {
            const float y = voice.Next();
            const Instrument& part = voice.Part();
            const float pan = std::clamp(part.pan, -1.0f, 1.0f);
            left += y * std::min(1.0f, 1.0f - pan);
            right += y * std::min(1.0f, 1.0f + pan);
            // Taken before the pan, so a part's side doesn't change how much it sends to the echo.
            send += y * part.echo;
        }
        echo_->Process(send, left, right);
        out[2 * f] = score_->level * left;
        out[2 * f + 1] = score_->level * right;
        ++sample_;
    }
    // Fewer frames than asked for tell the caller that the piece is over.
    return f;
}

}  // namespace eng
