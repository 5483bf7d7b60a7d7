#pragma once
#include <cstdint>

#include "platform/device/AndroidBridge.h"
#include "services/HapticIntensity.h"

// Short vibration pulses through the view the game is drawn in, and a rumble of every game
// controller in use, obeying the "Haptics" switch.
// The Android handles are fetched once, on the first pulse that passes the switch.
class Haptics {
public:
    Haptics() = delete;

    static inline bool androidInited = false;
    static inline int HapticFeedbackLight = 0;
    static inline int HapticFeedbackMedium = 0;
    static inline int HapticFeedbackHeavy = 0;
    static inline eng::JavaObject playerView{};

    // |intensity| below 0.33 is Light, below 0.66 Medium, above that Heavy.
    static void Feedback(float intensity);
    static void Feedback(HapticIntensity hapticIntensity);
    static void SetVibratorAndroid(int intensityLevel);
    static void InitVibratorAndroid();

    // Forgets the Android handles: they belong to the bridge of the engine that fetched them.
    static void Reset();

    // The level a strength maps to, as Feedback(float) uses it.
    static HapticIntensity IntensityFor(float intensity);

private:
    // Every constant and the view were fetched; without them no request is ever sent.
    static inline bool androidReady = false;
};
