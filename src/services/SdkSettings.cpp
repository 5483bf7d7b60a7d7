/*
 * Builds the configurations of the two analytics SDKs from two layers: ids shipped in a resource,
 * and the settings store laid over them. The resource is read and parsed again on each request, so
 * nothing is cached here. Which section of it applies is fixed at compile time by the build
 * target.
 */
#include "services/SdkSettings.h"

#include "platform/store/RecordReader.h"
#include "platform/store/Resources.h"
#include "platform/store/SettingsStore.h"

namespace {

#ifdef __EMSCRIPTEN__
constexpr const char* BUILD = "web";
#else
constexpr const char* BUILD = "desktop";
#endif

// The ids this build ships with; empty when the resource is missing or does not read, which
// leaves the SDKs off unless the settings name ids (the stand-ins say so in the log).
struct ShippedIds {
    std::string socialAppId;
    std::string socialClientToken;
    std::string attributionAppId;
    std::string attributionDevKey;

    void ReadFields(eng::RecordReader& reader) {
        reader.Field(SdkSettings::SOCIAL_APP_ID, socialAppId);
        reader.Field(SdkSettings::SOCIAL_CLIENT_TOKEN, socialClientToken);
        reader.Field(SdkSettings::ATTRIBUTION_APP_ID, attributionAppId);
        reader.Field(SdkSettings::ATTRIBUTION_DEV_KEY, attributionDevKey);
    }

    static ShippedIds Read() {
        ShippedIds ids;
        const eng::ResourceText resource = eng::Resources::Load(SdkSettings::RESOURCE);
        if (!resource) return ids;
        try {
            // The callback fills ids by reference while the parse runs.
            eng::RecordReader::Parse(resource.text, resource.file, [&ids](eng::RecordReader& reader) {
                reader.Object(BUILD, ids, &ShippedIds::ReadFields);
            });
        } catch (const eng::RecordError&) {
            // Fields read before the error may already be filled, so a fresh empty set is returned
            // instead of a partial one.
            return {};
        }
        return ids;
    }
};

}  // namespace

eng::SocialSdkConfig SdkSettings::Social(const eng::SettingsStore& store) {
    const ShippedIds shipped = ShippedIds::Read();
    // Each value falls back on its own, so a stored app id can be paired with the shipped token.
    return {store.GetString(SOCIAL_APP_ID, shipped.socialAppId),
            store.GetString(SOCIAL_CLIENT_TOKEN, shipped.socialClientToken)};
}

eng::AttributionSdkConfig SdkSettings::Attribution(const eng::SettingsStore& store) {
    const ShippedIds shipped = ShippedIds::Read();
    return {store.GetString(ATTRIBUTION_APP_ID, shipped.attributionAppId),
            store.GetString(ATTRIBUTION_DEV_KEY, shipped.attributionDevKey)};
}
