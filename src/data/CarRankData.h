#pragma once
#include <cstddef>
#include <vector>

namespace eng {
class RecordReader;
}

// The speed bands of one gear, shared by every car (km/h). The gear drives with
// acceleration[i] from the start of band i: minSpeed, minIncreaseSpeed, minRightSwitchSpeed,
// maxRightSwitchSpeed; [minRightSwitchSpeed, maxRightSwitchSpeed] is the right-switch window
// and the drive is cut at maxSpeed.
struct CarRankData {
    static constexpr size_t BAND_COUNT = 4;  // the acceleration factors a gear drives from

    int Grade = 0;
    float minSpeed = 0.0f;
    float minIncreaseSpeed = 0.0f;
    float minRightSwitchSpeed = 0.0f;
    float maxRightSwitchSpeed = 0.0f;
    float maxSpeed = 0.0f;
    std::vector<float> acceleration;

    void ReadFields(eng::RecordReader& reader);
    // Whether a shift into this gear at `speed` km/h is accepted: not below its minSpeed.
    bool AcceptsShiftAt(float speed) const { return speed >= minSpeed; }
};
