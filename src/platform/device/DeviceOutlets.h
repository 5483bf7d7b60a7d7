#pragma once
#include <functional>
#include <string>

namespace eng {

// Where the stand-in device services reach the world outside the program, beyond the trace
// and the data folder: set once at start-up by a platform that has such a world (a browser
// page: its vibrator and console), empty elsewhere.
struct DeviceOutlets {
    // A haptic pulse the Android bridge was asked for, by its constant's name ("LONG_PRESS").
    std::function<void(const std::string& constant)> pulse;
    // Each analytics line, as it is appended to the data folder's log.
    std::function<void(const std::string& line)> analyticsLine;

    static DeviceOutlets& Process();
};

}  // namespace eng
