#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace eng {

using SocialValue = std::variant<std::string, int32_t>;
using SocialParams = std::map<std::string, SocialValue>;

// What the social network knows the game by; comes from the settings store.
struct SocialSdkConfig {
    std::string appId;
    std::string clientToken;
};

// The social network's app-events SDK.
class SocialSdk {
public:
    virtual ~SocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    // Starts the SDK. onComplete runs on the main thread on a later frame, whether the start
    // worked or not; IsInitialized tells which.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const SocialParams& params) = 0;
    virtual void LogPurchase(float amount, const std::string& currency, const SocialParams& params) = 0;
    // Runs the completions that have come in; the engine calls it once a frame.
    virtual void DeliverCallbacks() = 0;
};

}  // namespace eng
