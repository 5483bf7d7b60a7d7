#pragma once
#include <filesystem>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/device/AndroidBridge.h"
#include "platform/device/AttributionSdk.h"
#include "platform/device/SocialSdk.h"

namespace eng {

// The phone's services for the game: the Android bridge and the two analytics SDKs. SDK
// completions are delivered in the input stage of a frame, on the main thread.
class DeviceServices : public EngineService {
public:
    DeviceServices(std::unique_ptr<AndroidBridge> bridge, std::unique_ptr<SocialSdk> social,
                   std::unique_ptr<AttributionSdk> attribution);
    // The desktop stand-ins, writing analytics to dataDir.
    static std::unique_ptr<DeviceServices> MakeDesktop(const std::filesystem::path& dataDir, SocialSdkConfig social,
                                                       AttributionSdkConfig attribution);
    // The services of the running engine, or null.
    static DeviceServices* Current();

    AndroidBridge& Bridge() { return *bridge_; }
    SocialSdk& Social() { return *social_; }
    AttributionSdk& Attribution() { return *attribution_; }

    void SampleInput() override { social_->DeliverCallbacks(); }

private:
    std::unique_ptr<AndroidBridge> bridge_;
    std::unique_ptr<SocialSdk> social_;
    std::unique_ptr<AttributionSdk> attribution_;
};

}  // namespace eng
