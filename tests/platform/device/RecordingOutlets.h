#pragma once
#include <string>
#include <vector>

#include "platform/device/DeviceOutlets.h"
#include "platform/store/DataFolder.h"

// Stands in for a page's vibrator, console and lasting storage while it lives, recording
// what reaches them; the process has none again afterwards.
struct RecordingOutlets {
    RecordingOutlets() {
        eng::DeviceOutlets& outlets = eng::DeviceOutlets::Process();
        outlets.pulse = [this](const std::string& constant) { pulses.push_back(constant); };
        outlets.analyticsLine = [this](const std::string& line) { lines.push_back(line); };
        eng::DataFolder::SetSavedHook([this] { ++saves; });
    }
    RecordingOutlets(const RecordingOutlets&) = delete;
    RecordingOutlets& operator=(const RecordingOutlets&) = delete;
    ~RecordingOutlets() {
        eng::DeviceOutlets::Process() = {};
        eng::DataFolder::SetSavedHook({});
    }

    std::vector<std::string> pulses;
    std::vector<std::string> lines;
    int saves = 0;
};
