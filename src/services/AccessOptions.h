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

    // Every HUD text LARGE_TEXT_SCALE times its size, each no larger than fits its element.
    static constexpr const char* LARGE_TEXT = "LargeText";
    static constexpr float LARGE_TEXT_SCALE = 1.3f;

    // The gear gate, the charge slots and NITRO on the left, for the left thumb; the gate keeps
    // its own shape.
    static constexpr const char* LEFT_HANDED = "LeftHanded";

    // Cues told by more than colour: ticks on the shift window, hatching on the red zone, a
    // pulsing warning sign with the overheat glow, a letter on each progress pin.
    static constexpr const char* COLOUR_CUES = "ColourCues";

    static bool IsOn(const char* key);
    static bool ReducedMotion() { return IsOn(REDUCED_MOTION); }
    static bool LargeText() { return IsOn(LARGE_TEXT); }
    static bool LeftHanded() { return IsOn(LEFT_HANDED); }
    static bool ColourCues() { return IsOn(COLOUR_CUES); }
    // 1, or `reduced` with reduced motion on.
    static float MotionScale(float reduced) { return ReducedMotion() ? reduced : 1.0f; }
};
