#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/device/AnalyticsLog.h"
#include "platform/device/SocialSdk.h"

namespace eng {

// The social SDK away from a phone: events go to the analytics log. Like the real SDK it
// starts a frame after it is asked, refuses to start without an app id and client token, and
// drops events sent before it has started (with a log line).
class DesktopSocialSdk : public SocialSdk {
public:
    static constexpr const char* SDK_NAME = "social";
    static constexpr const char* ACTIVATE_APP = "activate_app";
    static constexpr const char* PURCHASE = "purchase";

    DesktopSocialSdk(const std::filesystem::path& dataDir, SocialSdkConfig config);

    bool IsInitialized() const override { return initialized_; }
    void Initialize(std::function<void()> onComplete) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const SocialParams& params) override;
    void LogPurchase(float amount, const std::string& currency, const SocialParams& params) override;
    void DeliverCallbacks() override;

private:
    struct Pending {
        int64_t frame;
        std::function<void()> onComplete;
    };
    bool Accepts(const std::string& name) const;

    AnalyticsLog log_;
    SocialSdkConfig config_;
    bool initialized_ = false;
    std::vector<Pending> pending_;
};

}  // namespace eng
