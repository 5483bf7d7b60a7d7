/*
 * Plays the Android side of the bridge from small tables filled in the constructor. A caller goes
 * from the activity class to ACTIVITY, from there to VIEW, and then calls the haptic method on
 * VIEW with a number from the int table. Lookups and calls are recorded before they are checked,
 * so failed ones are on record too; a miss is logged and gives an empty value or false.
 */
#include "platform/device/DesktopAndroidBridge.h"

#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/device/DeviceOutlets.h"

namespace eng {
namespace {
constexpr const char* HAPTIC_CONSTANTS = "android.view.HapticFeedbackConstants";
constexpr const char* PERFORM_HAPTIC_FEEDBACK = "performHapticFeedback";

// Objects are named by handle, so a field lookup on handle 5 is recorded as "#5.playerView", in
// the same form as "class.field" for static ones.
std::string ObjectName(JavaObject object) {
    std::string name = "#";
    name += std::to_string(object.handle);
    return name;
}
}  // namespace

// ConstantName reads the int table backwards, so two names of the haptic class must not share a
// value, or only one of them would ever be reported.
DesktopAndroidBridge::DesktopAndroidBridge()
    : staticInts_{{{HAPTIC_CONSTANTS, "LONG_PRESS"}, 0},
                  {{HAPTIC_CONSTANTS, "VIRTUAL_KEY"}, 1},
                  {{HAPTIC_CONSTANTS, "KEYBOARD_TAP"}, 3}},
      staticObjects_{{{PLAYER_CLASS, CURRENT_ACTIVITY_FIELD}, ACTIVITY}},
      objectFields_{{{ACTIVITY.handle, PLAYER_VIEW_FIELD}, VIEW}} {}

std::optional<int32_t> DesktopAndroidBridge::GetStaticIntField(const std::string& className, const std::string& field) {
    lookups_.push_back(className + "." + field);
    const auto it = staticInts_.find({className, field});
    if (it == staticInts_.end()) {
        Log("android bridge: no static int " + className + "." + field);
        // Empty rather than 0, because 0 is a real value here, that of LONG_PRESS.
        return std::nullopt;
    }
    return it->second;
}

JavaObject DesktopAndroidBridge::GetStaticObjectField(const std::string& className, const std::string& field) {
    lookups_.push_back(className + "." + field);
    const auto it = staticObjects_.find({className, field});
    if (it == staticObjects_.end()) {
        Log("android bridge: no static object " + className + "." + field);
        return JavaObject{};
    }
    return it->second;
}

JavaObject DesktopAndroidBridge::GetObjectField(JavaObject object, const std::string& field) {
    lookups_.push_back(ObjectName(object) + "." + field);
    const auto it = objectFields_.find({object.handle, field});
    if (it == objectFields_.end()) {
        Log("android bridge: no field " + field + " on object " + ObjectName(object));
        return JavaObject{};
    }
    return it->second;
}

bool DesktopAndroidBridge::CallBooleanMethod(JavaObject object, const std::string& method, int32_t argument) {
    calls_.push_back(BridgeCall{object, method, argument});
    if (object != VIEW || method != PERFORM_HAPTIC_FEEDBACK) {
        Log("android bridge: no method " + method + "(int) on object " + ObjectName(object));
        return false;
    }
    // The number is not checked against the table: 7, which has no constant, still succeeds, with
    // an empty name in the trace event and the pulse.
    const std::string constant = ConstantName(argument);
    Trace::Emit("haptic", {{"level", TraceInt(argument)}, {"constant", TraceText(constant)}});
    // The outlet is optional; the trace event goes out and the call succeeds without it.
    if (const auto& pulse = DeviceOutlets::Process().pulse) pulse(constant);
    return true;
}

// The record also holds refused calls, so the test from CallBooleanMethod is repeated to pick out
// the ones that succeeded, in the order they were made. Numbers without a known constant are
// included.
std::vector<int32_t> DesktopAndroidBridge::HapticRequests() const {
    std::vector<int32_t> out;
    for (const BridgeCall& call : calls_)
        if (call.object == VIEW && call.method == PERFORM_HAPTIC_FEEDBACK) out.push_back(call.argument);
    return out;
}

std::string DesktopAndroidBridge::ConstantName(int32_t value) const {
    for (const auto& [key, constant] : staticInts_)
        if (key.first == HAPTIC_CONSTANTS && constant == value) return key.second;
    return "";
}

}  // namespace eng
