/*
 * Replays recorded inputs by frame number with a cursor that only moves forward, so the list must
 * be in frame order; inputs of a frame that was skipped come out at the next Poll.
 */
#include "platform/input/ReplayInputSource.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace eng {
namespace {

Vec2 OnScreen(const ReplayInput& recorded, Vec2 screen) {
    if (recorded.screen == screen || recorded.screen.x <= 0.0f || recorded.screen.y <= 0.0f) return recorded.position;
    // Scales per axis: (100, 50) recorded on 200 x 100 becomes (200, 100) on 400 x 200.
    return recorded.position * (screen / recorded.screen);
}

}  // namespace

void ReplayInputSource::Poll(Input& input, std::deque<InputEvent>& out) {
    const int64_t frame = Time::FrameCount();
    for (; next_ < inputs_.size() && inputs_[next_].frame <= frame; ++next_) {
        const ReplayInput& recorded = inputs_[next_];
        InputEvent event;
        event.kind = recorded.kind;
        event.position = OnScreen(recorded, input.ScreenSize());
        event.fingerId = recorded.fingerId;
        out.push_back(std::move(event));
    }
}

}  // namespace eng
