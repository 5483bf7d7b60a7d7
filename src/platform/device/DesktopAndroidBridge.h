#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/AndroidBridge.h"

namespace eng {

struct BridgeCall {
    JavaObject object;
    std::string method;
    int32_t argument;
};

// The Android bridge away from a phone: answers the few Android values the game asks for
// (the haptic feedback constants, the activity and its view) and records what it is asked.
// Each "performHapticFeedback" on the view becomes a "haptic" trace event, and a pulse of the
// process's DeviceOutlets where it has one.
class DesktopAndroidBridge : public AndroidBridge {
public:
    static constexpr JavaObject ACTIVITY{1};
    static constexpr JavaObject VIEW{2};

    DesktopAndroidBridge();

    std::optional<int32_t> GetStaticIntField(const std::string& className, const std::string& field) override;
    JavaObject GetStaticObjectField(const std::string& className, const std::string& field) override;
    JavaObject GetObjectField(JavaObject object, const std::string& field) override;
    bool CallBooleanMethod(JavaObject object, const std::string& method, int32_t argument) override;

    // Every field read, as "Class.field" or "#handle.field", in order.
    const std::vector<std::string>& Lookups() const { return lookups_; }
    const std::vector<BridgeCall>& Calls() const { return calls_; }
    // The feedback constants passed to "performHapticFeedback", in order.
    std::vector<int32_t> HapticRequests() const;

private:
    using Key = std::pair<std::string, std::string>;
    std::string ConstantName(int32_t value) const;

    std::map<Key, int32_t> staticInts_;
    std::map<Key, JavaObject> staticObjects_;
    std::map<std::pair<uint64_t, std::string>, JavaObject> objectFields_;
    std::vector<std::string> lookups_;
    std::vector<BridgeCall> calls_;
};

}  // namespace eng
