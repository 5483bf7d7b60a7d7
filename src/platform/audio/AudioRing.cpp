/*
 * Carries stereo frames between one writer and one reader through two counters that only grow.
 * Each side stores its own counter and reads the other's to learn how much room or data there is.
 */
#include "platform/audio/AudioRing.h"

#include <algorithm>

namespace eng {

AudioRing::AudioRing(size_t capacityFrames) : data_(2 * capacityFrames), capacity_(capacityFrames) {}

size_t AudioRing::Buffered() const {
    return written_.load(std::memory_order_acquire) - read_.load(std::memory_order_acquire);
}

size_t AudioRing::Write(const int16_t* frames, size_t count) {
    const size_t start = written_.load(std::memory_order_relaxed);
    count = std::min(count, capacity_ - (start - read_.load(std::memory_order_acquire)));
    for (size_t i = 0; i < count; ++i) {
        // The counter becomes a slot only here: with a capacity of 4, frame 6 goes into slot 2.
        const size_t at = (start + i) % capacity_;
        data_[2 * at] = frames[2 * i];
        data_[2 * at + 1] = frames[2 * i + 1];
    }
    // Stored after the samples with release order, so a reader that sees the new count also sees
    // the frames.
    written_.store(start + count, std::memory_order_release);
    return count;
}

size_t AudioRing::Read(int16_t* out, size_t count) {
    const size_t start = read_.load(std::memory_order_relaxed);
    count = std::min(count, written_.load(std::memory_order_acquire) - start);
    for (size_t i = 0; i < count; ++i) {
        const size_t at = (start + i) % capacity_;
        out[2 * i] = data_[2 * at];
        out[2 * i + 1] = data_[2 * at + 1];
    }
    // Frees the slots only once they are copied out; sooner, the writer could overwrite them.
    read_.store(start + count, std::memory_order_release);
    return count;
}

}  // namespace eng
