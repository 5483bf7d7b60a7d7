#pragma once
#include <cstddef>
#include <vector>

namespace eng {

// A ping-pong echo: what is sent in comes back from the left, then from the right, each time
// a little quieter and darker.
class StereoEcho {
public:
    StereoEcho(float seconds, float feedback, float sampleRate);
    // Takes this sample's send and adds the echoes into left and right.
    void Process(float send, float& left, float& right);

private:
    std::vector<float> left_, right_;
    size_t at_ = 0;
    float feedback_;
    float damped_ = 0.0f;  // a gentle low-pass in the loop
};

}  // namespace eng
