#pragma once

// The options that make the game playable by more players, each a switch of the settings panel
// kept in the settings store as 1 (on) or 0 (off), off when nothing is stored. They are read
// where they are used, so a switch pressed in the settings panel takes effect at once.
class AccessOptions {
public:
    AccessOptions() = delete;

    // No camera shakes, screen-edge flashes or aberration pulses, a calm needle at the lights
    // and gentler zooms; the race itself is the same.
    static constexpr const char* REDUCED_MOTION = "ReducedMotion";

    // The share of a zoom or a push of the camera that reduced motion keeps.
    static constexpr float GENTLE_ZOOM = 0.35f;

    static bool IsOn(const char* key);
    static bool ReducedMotion() { return IsOn(REDUCED_MOTION); }
    // 1, or `reduced` with reduced motion on.
    static float MotionScale(float reduced) { return ReducedMotion() ? reduced : 1.0f; }
};
