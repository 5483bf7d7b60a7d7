#pragma once
#include "flow/GamePhase.h"
#include "platform/audio/EngineSynth.h"

struct CarRankData;

// What the car is doing, as far as its engine's sound goes.
struct EngineState {
    GamePhase phase = GamePhase::Prepare;
    int gear = 0;                        // 0 neutral
    float speed = 0.0f;                  // km/h over the ground, or along the path being ridden
    const CarRankData* bands = nullptr;  // of the gear engaged; null in neutral
    float drive = 0.0f;                  // share of full drive on the wheels, 0..1
    bool ridingPath = false;             // on a jump or perform path, off its wheels
    bool blown = false;
    int nitroFired = 0;  // charges fired so far
};

// The revs of the player's engine from frame to frame. The revs follow the speed within the
// band of the gear engaged: redline at the gear's top speed, so they climb through a gear and
// fall when the next one is engaged. In neutral the engine idles; held at the lights in gear
// it flares, then holds high with a rev-happy wobble; off the line the clutch slips; at the
// top speed the limiter bounces; on the jump the throttle is cut and the exhaust pops; the
// perform stretch is a wail that every nitro charge pushes higher. Revs are fractions of the
// redline.
class EngineRevs {
public:
    static constexpr float IDLE = 0.11f;
    static constexpr float LAUNCH_HOLD = 0.58f;  // held at the lights in gear
    static constexpr float FLARE_PEAK = 0.82f;   // the blip when the gear goes in at the lights
    static constexpr float CLUTCH_SLIP = 0.42f;  // the least revs while first gear pulls away
    static constexpr float JUMP_REVS = 0.35f;
    static constexpr float WAIL_REVS = 0.9f;
    static constexpr float NITRO_SURGE = 0.1f;

    // Advances by `dt` seconds and writes the engine's tone.
    void Step(const EngineState& state, float dt, eng::EngineTone& tone);
    float Revs() const { return revs_; }

private:
    struct Aim {
        float revs = IDLE;
        float load = 0.1f;
        bool limiter = false;
        float crackle = 0.0f;
        float level = 1.0f;
    };
    Aim AimFor(const EngineState& state, float dt);
    Aim OnWheels(const EngineState& state) const;

    float revs_ = IDLE;
    float level_ = 1.0f;
    float flare_ = 0.0f;  // seconds left of a flare
    bool revving_ = false;
    float surge_ = 0.0f;
    int nitroSeen_ = 0;
    float time_ = 0.0f;
};
