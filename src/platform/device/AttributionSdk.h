#pragma once
#include <map>
#include <string>

namespace eng {

using AttributionParams = std::map<std::string, std::string>;

// What the install-attribution service knows the game by; comes from the settings store.
struct AttributionSdkConfig {
    std::string appId;
    std::string devKey;
};

// The install-attribution SDK: the game only sends events; delivery is the SDK's business.
class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;
    virtual void SendEvent(const std::string& name, const AttributionParams& params) = 0;
};

}  // namespace eng
