#include "services/SdkSettings.h"

#include "platform/store/SettingsStore.h"

namespace {

constexpr const char* DESKTOP_SOCIAL_APP_ID = "shiftline-desktop";
constexpr const char* DESKTOP_SOCIAL_CLIENT_TOKEN = "desktop-placeholder";
constexpr const char* DESKTOP_ATTRIBUTION_APP_ID = "org.shiftline.desktop";
constexpr const char* DESKTOP_ATTRIBUTION_DEV_KEY = "desktop-placeholder";

}  // namespace

eng::SocialSdkConfig SdkSettings::Social(const eng::SettingsStore& store) {
    return {store.GetString(SOCIAL_APP_ID, DESKTOP_SOCIAL_APP_ID),
            store.GetString(SOCIAL_CLIENT_TOKEN, DESKTOP_SOCIAL_CLIENT_TOKEN)};
}

eng::AttributionSdkConfig SdkSettings::Attribution(const eng::SettingsStore& store) {
    return {store.GetString(ATTRIBUTION_APP_ID, DESKTOP_ATTRIBUTION_APP_ID),
            store.GetString(ATTRIBUTION_DEV_KEY, DESKTOP_ATTRIBUTION_DEV_KEY)};
}
