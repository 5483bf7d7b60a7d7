#pragma once
#include <cstddef>
#include <vector>

#include "platform/input/InputSource.h"
#include "platform/input/Replay.h"

namespace eng {

// Hands over the inputs of a replay in the frames they were applied in, each point scaled
// from the recorded screen to the one in use when the two differ.
class ReplayInputSource : public InputSource {
public:
    explicit ReplayInputSource(std::vector<ReplayInput> inputs) : inputs_(std::move(inputs)) {}

    void Poll(Input& input, std::deque<InputEvent>& out) override;

private:
    std::vector<ReplayInput> inputs_;
    size_t next_ = 0;
};

}  // namespace eng
