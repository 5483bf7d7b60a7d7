/*
 * Turns a strength into one of three levels and sends it both to the Android view and to the game
 * controllers. The Android side looks up its constants and view through the bridge once and keeps
 * them in static fields until Reset. If that lookup fails, the view gets no pulses, but
 * controllers are still asked to rumble.
 */
#include "services/Haptics.h"

#include <cmath>

#include "flow/Names.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceServices.h"
#include "platform/input/GameControllers.h"
#include "platform/store/SettingsStore.h"

namespace {

constexpr const char* FEEDBACK_CONSTANTS = "android.view.HapticFeedbackConstants";
constexpr const char* PERFORM_HAPTIC_FEEDBACK = "performHapticFeedback";
constexpr float LEVEL_STEP = 0.33f;

eng::AndroidBridge* Bridge() {
    eng::DeviceServices* device = eng::DeviceServices::Current();
    return device ? &device->Bridge() : nullptr;
}

}  // namespace

// The sign is ignored: -0.5 gives 0.5 / 0.33, about 1.5, which is cut to 1, Medium. The cast
// relies on the enum's values being 0, 1 and 2 in order of strength.
HapticIntensity Haptics::IntensityFor(float intensity) {
    const float steps = std::fabs(intensity) / LEVEL_STEP;
    // Compared before the cast: a huge or NaN strength must not reach the integer conversion.
    if (std::isnan(steps)) return HapticIntensity::Light;
    if (steps >= 2.0f) return HapticIntensity::Heavy;
    return static_cast<HapticIntensity>(static_cast<int>(steps));
}

void Haptics::Feedback(float intensity) { Feedback(IntensityFor(intensity)); }

void Haptics::Feedback(HapticIntensity hapticIntensity) {
    if (eng::SettingsStore::Current().GetInt(G::HAPTICS, 1) == 0) return;
    SetVibratorAndroid(static_cast<int>(hapticIntensity));
    // A controller in the player's hands feels the pulse the phone would give.
    eng::GameControllers::Rumble(static_cast<int>(hapticIntensity));
}

// Does not look at the "Haptics" switch; Feedback has done so before calling. Levels other than 0
// and 1 count as heavy.
void Haptics::SetVibratorAndroid(int intensityLevel) {
    if (!androidInited) InitVibratorAndroid();
    eng::AndroidBridge* bridge = Bridge();
    if (!androidReady || !bridge) return;
    const int constant = intensityLevel == 0   ? HapticFeedbackLight
                         : intensityLevel == 1 ? HapticFeedbackMedium
                                               : HapticFeedbackHeavy;
    bridge->CallBooleanMethod(playerView, PERFORM_HAPTIC_FEEDBACK, constant);
}

void Haptics::InitVibratorAndroid() {
    // Set before anything can fail, so a failed lookup is not repeated on each pulse; Reset allows
    // another try.
    androidInited = true;
    eng::AndroidBridge* bridge = Bridge();
    if (!bridge) {
        eng::Log("Haptics: no Android bridge, pulses are off for this run");
        return;
    }
    const auto light = bridge->GetStaticIntField(FEEDBACK_CONSTANTS, "LONG_PRESS");
    const auto medium = bridge->GetStaticIntField(FEEDBACK_CONSTANTS, "VIRTUAL_KEY");
    const auto heavy = bridge->GetStaticIntField(FEEDBACK_CONSTANTS, "KEYBOARD_TAP");
    HapticFeedbackLight = light.value_or(0);
    HapticFeedbackMedium = medium.value_or(0);
    HapticFeedbackHeavy = heavy.value_or(0);
    const eng::JavaObject activity =
        bridge->GetStaticObjectField(eng::AndroidBridge::PLAYER_CLASS, eng::AndroidBridge::CURRENT_ACTIVITY_FIELD);
    playerView = activity ? bridge->GetObjectField(activity, eng::AndroidBridge::PLAYER_VIEW_FIELD) : eng::JavaObject{};
    // Tests whether the constants were found, not their numbers: LONG_PRESS is 0 in Android and
    // still counts. The zeros filled in above for missing ones are therefore never sent.
    androidReady = light && medium && heavy && playerView;
    eng::Log("Haptics::InitVibratorAndroid!");
}

void Haptics::Reset() {
    androidInited = false;
    androidReady = false;
    HapticFeedbackLight = HapticFeedbackMedium = HapticFeedbackHeavy = 0;
    playerView = eng::JavaObject{};
}
