#pragma once
#include <string>

// The social network's app-events SDK: start-up and one logging call per standard event.
// Events are dropped while the SDK has not reported itself started.
class SDKManager {
public:
    SDKManager() = delete;

    static constexpr const char* LEVEL_ACHIEVED = "fb_mobile_level_achieved";
    static constexpr const char* LEVEL = "fb_level";
    static constexpr const char* COMPLETE_REGISTRATION = "fb_mobile_complete_registration";
    static constexpr const char* REGISTRATION_METHOD = "fb_registration_method";
    static constexpr const char* TUTORIAL_COMPLETION = "fb_mobile_tutorial_completion";
    static constexpr const char* CONTENT_ID = "fb_content_id";
    static constexpr const char* SUCCESS = "fb_success";
    static constexpr const char* ACHIEVEMENT_UNLOCKED = "fb_mobile_achievement_unlocked";
    static constexpr const char* DESCRIPTION = "fb_description";
    static constexpr const char* INITIATED_CHECKOUT = "fb_mobile_initiated_checkout";
    static constexpr const char* CONTENT_TYPE = "fb_content_type";
    static constexpr const char* NUM_ITEMS = "fb_num_items";
    static constexpr const char* PAYMENT_INFO_AVAILABLE = "fb_payment_info_available";
    static constexpr const char* CURRENCY = "fb_currency";

    // Logs an app activation when the SDK has started, else asks it to start.
    static void FBInit();
    static void InitCallback();

    static void LogAchievedLevelEvent(const std::string& level);
    static void LogCompletedRegistrationEvent(const std::string& registrationMethod);
    static void LogCompletedTutorialEvent(const std::string& contentId, bool success);
    static void LogUnlockedAchievementEvent(const std::string& description);
    static void LogInitiatedCheckoutEvent(const std::string& contentId, const std::string& contentType, int numItems,
                                          bool paymentInfoAvailable, const std::string& currency, double totalPrice);
    static void LogPurchasedEvent(int numItems, const std::string& contentType, const std::string& contentId,
                                  const std::string& currency, double price);
};
