/*
 * Writes attribution events to the analytics log when both an app id and a dev key are set, and
 * otherwise drops them.
 */
#include "platform/device/DesktopAttributionSdk.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace eng {

DesktopAttributionSdk::DesktopAttributionSdk(const std::filesystem::path& dataDir, AttributionSdkConfig config)
    : log_(dataDir), configured_(!config.appId.empty() && !config.devKey.empty()) {}

void DesktopAttributionSdk::SendEvent(const std::string& name, const AttributionParams& params) {
    if (configured_) {
        log_.Write(SDK_NAME, name, nlohmann::ordered_json(params), nullptr);
        return;
    }
    // Keeps the notice to one line per instance, however many events are dropped.
    if (refusalLogged_) return;
    refusalLogged_ = true;
    Log("attribution SDK: no app id or dev key configured; events are not sent");
}

}  // namespace eng
