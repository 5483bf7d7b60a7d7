#pragma once
#include "platform/device/AttributionSdk.h"
#include "platform/device/SocialSdk.h"

namespace eng {
class SettingsStore;
}

// What the two analytics SDKs know the game by, read from the settings store. A store without
// the keys gets the desktop placeholders, which name no real account and unlock nothing; a
// phone build writes its own ids and keys into the store. Keys: "social_app_id",
// "social_client_token", "attribution_app_id", "attribution_dev_key".
class SdkSettings {
public:
    SdkSettings() = delete;

    static constexpr const char* SOCIAL_APP_ID = "social_app_id";
    static constexpr const char* SOCIAL_CLIENT_TOKEN = "social_client_token";
    static constexpr const char* ATTRIBUTION_APP_ID = "attribution_app_id";
    static constexpr const char* ATTRIBUTION_DEV_KEY = "attribution_dev_key";

    static eng::SocialSdkConfig Social(const eng::SettingsStore& store);
    static eng::AttributionSdkConfig Attribution(const eng::SettingsStore& store);
};
