/*
 * Gives the pacer an engine sound as heard from the player's car. Each frame Shift turns the
 * pacer's speed into gear, revs and load, then Place sets volume, pan and Doppler pitch from the
 * offset between the cars. Both write to the tone shared with the synth clip, and the gear, last
 * speed and last distance carry over between frames.
 */
#include "sound/PacerVoice.h"

#include <algorithm>
#include <cmath>

#include "car/Player.h"
#include "data/CarRankData.h"
#include "flow/G.h"
#include "flow/Reach.h"
#include "platform/core/Time.h"
#include "race/AiCar.h"
#include "sound/EngineRevs.h"
#include "sound/LoopedSound.h"

namespace {
constexpr int TOP_GEAR = 6;
constexpr float CRUISE_LOAD = 0.4f;
constexpr float IDLE_LOAD = 0.1f;
constexpr float REVS_SECONDS = 0.08f;
constexpr float PAN_WIDTH = 0.8f;
constexpr float MAX_BEND = 0.25f;  // the Doppler shift is kept within a quarter either way
constexpr float SEPARATION_SECONDS = 0.25f;

const CarRankData* BandsOf(int gear) { return G::dc.GearBands(gear); }
}  // namespace

void PacerVoice::Start() {
    if (!source) return;
    source->clip = eng::EngineSynth::Clip("pacer", tone_, character);
    source->loop = true;
    // Silent until Place finds the player's car and sets the volume.
    source->volume = 0.0f;
}

void PacerVoice::Shift(float kmh, float dt) {
    // Can climb several gears in one frame; nothing here shifts down, so the gear stays when the
    // pacer slows.
    while (gear_ < TOP_GEAR && BandsOf(gear_ + 1) && BandsOf(gear_) && kmh >= BandsOf(gear_)->maxRightSwitchSpeed)
        ++gear_;
    const CarRankData* bands = BandsOf(gear_);
    const float aim = kmh > 0.0f && bands ? std::max(EngineRevs::CLUTCH_SLIP, kmh / bands->maxSpeed) : EngineRevs::IDLE;
    // Capping the step at 1 keeps a long frame from overshooting: 0.02 s covers a quarter of the
    // gap, 0.08 s or more all of it.
    tone_->rpm += (aim - tone_->rpm) * std::min(1.0f, dt / REVS_SECONDS);
    // Flat out while it gathers speed, easy once it cruises, barely at all standing.
    tone_->load = kmh > lastKmh_ + 0.01f ? 1.0f : kmh > 0.0f ? CRUISE_LOAD : IDLE_LOAD;
    lastKmh_ = kmh;
}

void PacerVoice::Place(float dt) {
    const Player* car = Reach::Car();
    if (!car || !source) return;
    const eng::Vec3 offset = Owner().Position() - car->Owner().Position();
    const float distance = glm::length(offset);
    // Cars move at physics steps, which some frames do not have: the speed apart is averaged.
    const float apart = lastDistance_ >= 0.0f && dt > 0.0f ? (distance - lastDistance_) / dt : 0.0f;
    separating_ += (apart - separating_) * std::min(1.0f, dt / SEPARATION_SECONDS);
    // The initial -1 marks that no distance is known yet, so the first frame counts as no
    // movement.
    lastDistance_ = distance;
    // Full volume within 6 m, then inversely with distance: 0.25 at 12 m.
    source->volume = VOLUME * NEAR / std::max(NEAR, distance);
    source->panStereo = PAN_WIDTH * std::clamp(offset.x / std::max(NEAR, distance), -1.0f, 1.0f);
    // Drawing apart at 34.3 m/s gives about 0.91; closing raises the pitch above 1.
    tone_->pitch = std::clamp(SPEED_OF_SOUND / (SPEED_OF_SOUND + separating_), 1.0f - MAX_BEND, 1.0f + MAX_BEND);
}

void PacerVoice::Update() {
    const AiCar* pacer = GetComponent<AiCar>();
    const float dt = eng::Time::DeltaTime();
    Shift(pacer ? pacer->speed * eng::KMH_PER_MS : 0.0f, dt);
    Place(dt);
    if (source) LoopedSound::Follow(*source, true);
}
