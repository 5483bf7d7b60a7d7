/*
 * Drives a synthesised engine from the car's state. Start gives the synth clip the shared tone;
 * each Update then reads the car, lets EngineRevs write that same tone, and starts or stops the
 * source to match.
 */
#include "sound/EngineVoice.h"

#include <algorithm>
#include <cmath>

#include "car/PlayerMove.h"
#include "car/Wheel.h"
#include "platform/core/Time.h"
#include "sound/HeardCar.h"
#include "sound/LoopedSound.h"

void EngineVoice::Start() {
    if (const HeardCar heard = HeardCar::Find(); heard.Found()) fullDrive_ = heard.move->force;
    if (!source) return;
    source->clip = eng::EngineSynth::Clip("engine", tone_, character);
    source->loop = true;
    source->volume = VOLUME;
}

EngineState EngineVoice::Read() {
    const HeardCar heard = HeardCar::Find();
    EngineState state;
    if (!heard.Found()) return state;
    state.phase = heard.phase;
    state.gear = heard.Gear();
    state.speed = heard.Speed();
    state.bands = heard.Bands();
    state.ridingPath = heard.RidingPath();
    state.blown = heard.Blown();
    const Wheel* wheel = heard.move->wheelBLCollider.get();
    // Wheel speed as a share of full drive, its sign dropped; an unknown full drive gives 0 and
    // avoids dividing by zero.
    state.drive = wheel && fullDrive_ > 0.0f ? std::clamp(std::fabs(wheel->speed) / fullDrive_, 0.0f, 1.0f) : 0.0f;
    // Only a falling count means charges fired: 3 to 1 adds 2, while a refill just moves the
    // baseline.
    if (heard.move->nitrogenNum < nitroHeld_) nitroFired_ += nitroHeld_ - heard.move->nitrogenNum;
    nitroHeld_ = heard.move->nitrogenNum;
    state.nitroFired = nitroFired_;
    return state;
}

void EngineVoice::Update() {
    revs_.Step(Read(), eng::Time::DeltaTime(), *tone_);
    if (source) LoopedSound::Follow(*source, tone_->level > 0.0f || revs_.Revs() > 0.01f);
}
