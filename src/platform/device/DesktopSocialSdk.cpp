/*
 * Writes social events to the analytics log once a simulated start has succeeded. Initialize only
 * queues a request stamped with the current frame; DeliverCallbacks, on a later frame, decides
 * from the config whether the SDK starts and then runs the completion. Until that has succeeded,
 * Accepts turns away whatever the logging methods are given.
 */
#include "platform/device/DesktopSocialSdk.h"

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace eng {
namespace {
nlohmann::ordered_json ToJson(const SocialParams& params) {
    // Starting from an explicit object makes empty params come out as {} rather than null.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params) std::visit([&out, &name = key](const auto& v) { out[name] = v; }, value);
    return out;
}

// The SDK takes 32-bit floats: write the shortest decimal that reads back as the same float,
// so 1.99f is written 1.99 rather than 1.9900000095367432.
double ShortestDecimal(float value) {
    char text[32];
    for (int digits = 6; digits < 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return std::strtod(text, nullptr);
}
}  // namespace

DesktopSocialSdk::DesktopSocialSdk(const std::filesystem::path& dataDir, SocialSdkConfig config)
    : log_(dataDir), config_(std::move(config)) {}

void DesktopSocialSdk::Initialize(std::function<void()> onComplete) {
    pending_.push_back(Pending{Time::FrameCount(), std::move(onComplete)});
}

void DesktopSocialSdk::DeliverCallbacks() {
    const int64_t frame = Time::FrameCount();
    std::vector<Pending> due;
    std::erase_if(pending_, [&](Pending& p) {
        // A request made in frame 10 stays queued through frame 10 and becomes due from frame 11.
        if (p.frame >= frame) return false;
        due.push_back(std::move(p));
        return true;
    });
    // Completions run only after the queue has been trimmed, so one that calls Initialize again
    // can append to pending_ without disturbing a traversal.
    for (Pending& p : due) {
        // Set before the completion runs, so IsInitialized already gives the outcome inside it.
        initialized_ = !config_.appId.empty() && !config_.clientToken.empty();
        if (!initialized_) Log("social SDK: no app id or client token configured; it did not start");
        if (p.onComplete) p.onComplete();
    }
}

void DesktopSocialSdk::ActivateApp() {
    if (Accepts(ACTIVATE_APP)) log_.Write(SDK_NAME, ACTIVATE_APP, nullptr, nullptr);
}

void DesktopSocialSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                   const SocialParams& params) {
    if (!Accepts(name)) return;
    // Stays JSON null, not an empty object, when there is no value to sum.
    nlohmann::ordered_json extra;
    if (valueToSum) extra["valueToSum"] = ShortestDecimal(*valueToSum);
    log_.Write(SDK_NAME, name, ToJson(params), extra);
}

void DesktopSocialSdk::LogPurchase(float amount, const std::string& currency, const SocialParams& params) {
    if (!Accepts(PURCHASE)) return;
    log_.Write(SDK_NAME, PURCHASE, ToJson(params), {{"amount", ShortestDecimal(amount)}, {"currency", currency}});
}

bool DesktopSocialSdk::Accepts(const std::string& name) const {
    if (!initialized_) Log("social SDK: '" + name + "' dropped, the SDK has not started");
    return initialized_;
}

}  // namespace eng
