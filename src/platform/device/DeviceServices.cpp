/*
 * Bundles the Android bridge and the two SDKs into one engine service, and builds the desktop set
 * of them. Both desktop SDKs get the same data folder for their logs.
 */
#include "platform/device/DeviceServices.h"

#include "platform/device/DesktopAndroidBridge.h"
#include "platform/device/DesktopAttributionSdk.h"
#include "platform/device/DesktopSocialSdk.h"

namespace eng {

// Takes ownership of all three, which must not be null: the accessors and SampleInput dereference
// them unchecked.
DeviceServices::DeviceServices(std::unique_ptr<AndroidBridge> bridge, std::unique_ptr<SocialSdk> social,
                               std::unique_ptr<AttributionSdk> attribution)
    : bridge_(std::move(bridge)), social_(std::move(social)), attribution_(std::move(attribution)) {}

std::unique_ptr<DeviceServices> DeviceServices::MakeDesktop(const std::filesystem::path& dataDir,
                                                            SocialSdkConfig social, AttributionSdkConfig attribution) {
    return std::make_unique<DeviceServices>(std::make_unique<DesktopAndroidBridge>(),
                                            std::make_unique<DesktopSocialSdk>(dataDir, std::move(social)),
                                            std::make_unique<DesktopAttributionSdk>(dataDir, std::move(attribution)));
}

DeviceServices* DeviceServices::Current() {
    // Looked up afresh on each call, so no pointer outlives the engine here.
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->TryService<DeviceServices>() : nullptr;
}

}  // namespace eng
