#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// Finished 16-bit stereo frames on their way from the game's thread to the sound device's
// callback: one writer and one reader, no locks. On the web both run on the page's thread.
class AudioRing {
public:
    explicit AudioRing(size_t capacityFrames);

    size_t Buffered() const;
    size_t Free() const { return capacity_ - Buffered(); }
    // The writer's side: up to Free() frames; returns how many were taken.
    size_t Write(const int16_t* frames, size_t count);
    // The reader's side: returns how many frames it could give.
    size_t Read(int16_t* out, size_t count);

private:
    std::vector<int16_t> data_;
    size_t capacity_;
    std::atomic<size_t> written_{0};  // frames ever written and read: the free-running counters
    std::atomic<size_t> read_{0};
};

}  // namespace eng
