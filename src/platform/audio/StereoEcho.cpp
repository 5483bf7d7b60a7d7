/*
 * Runs two delay lines crossed into each other: the send enters the left, the left's output feeds
 * the right, and the right's returns damped to the left.
 */
#include "platform/audio/StereoEcho.h"

#include <algorithm>

namespace eng {
namespace {
constexpr float DAMPING = 0.35f;  // of the loop's high end lost each pass
}  // namespace

StereoEcho::StereoEcho(float seconds, float feedback, float sampleRate)
    : left_(std::max<size_t>(1, static_cast<size_t>(seconds * sampleRate)), 0.0f),
      right_(left_.size(), 0.0f),
      feedback_(feedback) {}

void StereoEcho::Process(float send, float& left, float& right) {
    const float fromLeft = left_[at_];
    const float fromRight = right_[at_];
    damped_ += (1.0f - DAMPING) * (fromRight - damped_);
    // Both slots were read above before they are overwritten, so a sample comes out one full line
    // length after it went in.
    left_[at_] = send + feedback_ * damped_;
    right_[at_] = feedback_ * fromLeft;
    at_ = (at_ + 1) % left_.size();
    left += fromLeft;
    right += fromRight;
}

}  // namespace eng
