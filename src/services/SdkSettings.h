#pragma once
#include "platform/device/AttributionSdk.h"
#include "platform/device/SocialSdk.h"

namespace eng {
class SettingsStore;
}

// What the two analytics SDKs know the game by. Our own builds ship their ids in the resource
// "analytics_ids" (one object per build, "desktop" and "web", with the four keys below; the
// shipped ones are placeholders that name no real account and unlock nothing), and a key in
// the settings store overrides the shipped one, an empty text included: the SDKs refuse to
// start without an id. Keys: "social_app_id", "social_client_token", "attribution_app_id",
// "attribution_dev_key". Ids and keys are never logged or traced.
class SdkSettings {
public:
    SdkSettings() = delete;

    static constexpr const char* RESOURCE = "analytics_ids";
    static constexpr const char* SOCIAL_APP_ID = "social_app_id";
    static constexpr const char* SOCIAL_CLIENT_TOKEN = "social_client_token";
    static constexpr const char* ATTRIBUTION_APP_ID = "attribution_app_id";
    static constexpr const char* ATTRIBUTION_DEV_KEY = "attribution_dev_key";

    static eng::SocialSdkConfig Social(const eng::SettingsStore& store);
    static eng::AttributionSdkConfig Attribution(const eng::SettingsStore& store);
};
