#pragma once
#include <filesystem>

#include "platform/device/AnalyticsLog.h"
#include "platform/device/AttributionSdk.h"

namespace eng {

// The attribution SDK away from a phone: events go to the analytics log. Like the real SDK it
// sends nothing without an app id and dev key (one log line says so).
class DesktopAttributionSdk : public AttributionSdk {
public:
    static constexpr const char* SDK_NAME = "attribution";

    DesktopAttributionSdk(const std::filesystem::path& dataDir, AttributionSdkConfig config);

    void SendEvent(const std::string& name, const AttributionParams& params) override;

private:
    AnalyticsLog log_;
    bool configured_;
    bool refusalLogged_ = false;
};

}  // namespace eng
