#include "sound/EngineRevs.h"

#include <algorithm>
#include <cmath>

#include "data/CarRankData.h"

namespace {
constexpr float TWO_PI = 6.28318530717959f;
constexpr float FLARE_SECONDS = 0.3f;
constexpr float RISE_SECONDS = 0.07f;   // how fast the revs climb to their aim
constexpr float FALL_SECONDS = 0.09f;   // and fall
constexpr float STALL_SECONDS = 0.25f;  // a blown engine runs down this fast
constexpr float DIE_SECONDS = 0.5f;     // and falls silent in
constexpr float SURGE_SECONDS = 0.6f;   // a nitro push fades over
constexpr float AT_TOP = 0.5f;          // km/h under the gear's top speed that count as there
constexpr float JUMP_LEVEL = 0.8f;
constexpr float WAIL_LEVEL = 1.1f;
constexpr float COASTING_LOAD = 0.1f;

float Approach(float value, float aim, float dt) {
    const float seconds = aim > value ? RISE_SECONDS : FALL_SECONDS;
    return aim + (value - aim) * std::exp(-dt / seconds);
}
}  // namespace

EngineRevs::Aim EngineRevs::OnWheels(const EngineState& s) const {
    Aim aim;
    const float top = s.bands->maxSpeed > 0.0f ? s.bands->maxSpeed : 1.0f;
    const float ratio = s.speed / top;
    if (s.speed >= top - AT_TOP && (s.phase == GamePhase::Play || s.phase == GamePhase::Finish)) {
        aim.revs = 1.0f;  // the drive is cut at the top: the limiter holds it there
        aim.load = 1.0f;
        aim.limiter = true;
        return aim;
    }
    if (s.drive > 0.0f) {
        aim.revs = std::max(ratio, s.gear == 1 ? CLUTCH_SLIP : IDLE);
        aim.load = std::clamp(s.drive, 0.35f, 1.0f);
        return aim;
    }
    aim.revs = std::max(ratio, IDLE);  // rolling in gear off the throttle
    aim.load = COASTING_LOAD;
    aim.crackle = 0.5f;
    return aim;
}

EngineRevs::Aim EngineRevs::AimFor(const EngineState& s, float dt) {
    Aim aim;
    const bool revving = s.phase == GamePhase::Start && s.gear != 0;
    if (revving && !revving_) flare_ = FLARE_SECONDS;
    revving_ = revving;
    flare_ = std::max(0.0f, flare_ - dt);
    if (s.nitroFired > nitroSeen_) surge_ = NITRO_SURGE;
    nitroSeen_ = s.nitroFired;
    surge_ *= std::exp(-dt / SURGE_SECONDS);

    if (s.blown) {
        aim.revs = 0.0f;
        aim.level = 0.0f;
    } else if (revving) {
        aim.revs = flare_ > 0.0f ? FLARE_PEAK : LAUNCH_HOLD + 0.03f * std::sin(TWO_PI * 4.0f * time_);
        aim.load = 0.7f;
    } else if (s.phase == GamePhase::Perform) {
        aim.revs = WAIL_REVS + 0.05f * std::sin(TWO_PI * 0.6f * time_) + surge_;
        aim.load = 1.0f;
        aim.level = WAIL_LEVEL;
    } else if (s.ridingPath) {
        aim.revs = JUMP_REVS;
        aim.load = 0.0f;
        aim.crackle = 0.8f;
        aim.level = JUMP_LEVEL;
    } else if (s.gear != 0 && s.bands) {
        aim = OnWheels(s);
    } else {
        aim.crackle = s.speed > 1.0f ? 0.6f : 0.0f;  // the clutch in while it rolls: pops as it settles
    }
    return aim;
}

void EngineRevs::Step(const EngineState& state, float dt, eng::EngineTone& tone) {
    time_ += dt;
    const Aim aim = AimFor(state, dt);
    if (state.blown) {
        revs_ *= std::exp(-dt / STALL_SECONDS);
        level_ = std::max(0.0f, level_ - dt / DIE_SECONDS);
    } else {
        revs_ = Approach(revs_, aim.revs, dt);
        level_ = aim.level;
    }
    tone.rpm = revs_;
    tone.load = aim.load;
    tone.limiter = aim.limiter;
    tone.crackle = aim.crackle;
    tone.level = level_;
}
