/*
 * Starts the social SDK and forwards app events to it. Each call fetches the SDK anew from the
 * current device services, so no pointer outlives a call. The event methods build their parameters
 * and pass a started check, which drops the event without queuing it; an event sent before
 * start-up has finished is therefore lost.
 */
#include "services/SDKManager.h"

#include <optional>

#include "platform/core/Log.h"
#include "platform/device/DeviceServices.h"

namespace {

// Null means there are no device services, and each such call writes the log line, event calls
// included.
eng::SocialSdk* Social() {
    eng::DeviceServices* device = eng::DeviceServices::Current();
    if (!device) eng::Log("SDKManager: no device services, the social SDK is out of reach");
    return device ? &device->Social() : nullptr;
}

// The SDK when it has started; events sent before that are dropped.
eng::SocialSdk* Started() {
    eng::SocialSdk* social = Social();
    return social && social->IsInitialized() ? social : nullptr;
}

// An empty valueToSum means the event carries no sum, which differs from a sum of 0; only the
// checkout event passes one.
void LogEvent(const std::string& name, const eng::SocialParams& params, std::optional<float> valueToSum = {}) {
    if (eng::SocialSdk* social = Started()) social->LogAppEvent(name, valueToSum, params);
}

int32_t Flag(bool value) { return value ? 1 : 0; }

}  // namespace

void SDKManager::FBInit() {
    eng::SocialSdk* social = Social();
    if (!social) return;
    if (social->IsInitialized()) {
        // Already started, so only the activation is logged and no second start is requested.
        social->ActivateApp();
    } else {
        social->Initialize(&SDKManager::InitCallback);
    }
}

// The callback receives no result, so it asks the SDK again whether the start succeeded before
// logging the activation.
void SDKManager::InitCallback() {
    eng::SocialSdk* social = Social();
    if (social && social->IsInitialized()) {
        social->ActivateApp();
    } else {
        eng::Log("SDKManager: the social SDK failed to initialize");
    }
}

void SDKManager::LogAchievedLevelEvent(const std::string& level) { LogEvent(LEVEL_ACHIEVED, {{LEVEL, level}}); }

void SDKManager::LogCompletedRegistrationEvent(const std::string& registrationMethod) {
    LogEvent(COMPLETE_REGISTRATION, {{REGISTRATION_METHOD, registrationMethod}});
}

void SDKManager::LogCompletedTutorialEvent(const std::string& contentId, bool success) {
    LogEvent(TUTORIAL_COMPLETION, {{CONTENT_ID, contentId}, {SUCCESS, Flag(success)}});
}

void SDKManager::LogUnlockedAchievementEvent(const std::string& description) {
    LogEvent(ACHIEVEMENT_UNLOCKED, {{DESCRIPTION, description}});
}

void SDKManager::LogInitiatedCheckoutEvent(const std::string& contentId, const std::string& contentType, int numItems,
                                           bool paymentInfoAvailable, const std::string& currency, double totalPrice) {
    // The total travels as the event's sum, not as a parameter, and is narrowed to float on the
    // way.
    LogEvent(INITIATED_CHECKOUT,
             {{CONTENT_ID, contentId},
              {CONTENT_TYPE, contentType},
              {NUM_ITEMS, numItems},
              {PAYMENT_INFO_AVAILABLE, Flag(paymentInfoAvailable)},
              {CURRENCY, currency}},
             static_cast<float>(totalPrice));
}

void SDKManager::LogPurchasedEvent(int numItems, const std::string& contentType, const std::string& contentId,
                                   const std::string& currency, double price) {
    // A purchase has its own SDK call taking price and currency directly, so it bypasses LogEvent
    // and must repeat the started check.
    eng::SocialSdk* social = Started();
    if (!social) return;
    social->LogPurchase(static_cast<float>(price), currency,
                        {{NUM_ITEMS, numItems}, {CONTENT_TYPE, contentType}, {CONTENT_ID, contentId}});
}
