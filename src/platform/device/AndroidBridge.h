#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace eng {

// A Java object on the other side of the bridge; the null handle stands for Java's null.
struct JavaObject {
    uint64_t handle = 0;
    explicit operator bool() const { return handle != 0; }
    bool operator==(const JavaObject&) const = default;
};

// The game's door to the Android runtime: fields read by name, methods called by name.
// Every lookup can fail (no such class, field or method); failures read as an empty value.
class AndroidBridge {
public:
    // Our Android activity class: its static "currentActivity" is the running activity, whose
    // field "playerView" holds the view the game is drawn in.
    static constexpr const char* PLAYER_CLASS = "org.shiftline.game.GameActivity";
    static constexpr const char* CURRENT_ACTIVITY_FIELD = "currentActivity";
    static constexpr const char* PLAYER_VIEW_FIELD = "playerView";

    virtual ~AndroidBridge() = default;
    virtual std::optional<int32_t> GetStaticIntField(const std::string& className, const std::string& field) = 0;
    virtual JavaObject GetStaticObjectField(const std::string& className, const std::string& field) = 0;
    virtual JavaObject GetObjectField(JavaObject object, const std::string& field) = 0;
    // Calls a method taking one int and returning a boolean; false when the call failed.
    virtual bool CallBooleanMethod(JavaObject object, const std::string& method, int32_t argument) = 0;
};

}  // namespace eng
