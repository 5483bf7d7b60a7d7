#pragma once
#include <string>

#include "platform/device/AttributionSdk.h"

// Sends to the install-attribution SDK; its set-up and delivery are the SDK's own business.
class AttributionEvents {
public:
    AttributionEvents() = delete;

    static constexpr const char* LEVEL_ACHIEVED = "af_level_achieved";
    static constexpr const char* LEVEL = "af_level";

    static void Send(const std::string& name, const eng::AttributionParams& params);
    // `name` with the single parameter "af_level" = level in decimal.
    static void SendLevel(const std::string& name, int level);
};
