#pragma once
#include <array>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Biquad.h"
#include "platform/audio/NoiseSource.h"
#include "platform/audio/SoundStream.h"

namespace eng {

// What an engine is doing, written by the game every frame and read by its voice while the
// mixer runs (both on the game's thread). The voice glides to every new value.
struct EngineTone {
    float rpm = 0.0f;      // revolutions as a fraction of the redline; 0: stopped
    float load = 0.0f;     // 0 coasting .. 1 full throttle: harder, brighter firing
    bool limiter = false;  // the rev limiter cuts the ignition in short bursts
    float crackle = 0.0f;  // 0..1: unburnt fuel popping in the exhaust off the throttle
    float level = 1.0f;    // overall loudness, 0 silent
    float pitch = 1.0f;    // a shift of every frequency (the Doppler effect of a passing car)
};

// The sound of one kind of engine.
struct EngineCharacter {
    int cylinders = 8;
    float redlineRpm = 8000.0f;
    float burble = 0.12f;                                    // how unevenly the cylinders fire (a V8's lope)
    float rasp = 0.5f;                                       // noise of the firing under load
    float coastCutoff = 900.0f;                              // Hz: the tone's brightness off the throttle
    float loadCutoff = 5200.0f;                              // and flat out
    std::array<float, 3> formants{180.0f, 480.0f, 1300.0f};  // Hz: resonances of the exhaust
    uint32_t seed = 1;                                       // its own noise, the same every run

    // Firing pulses per second at a fraction of the redline.
    float FiringRate(float rpm) const { return rpm * redlineRpm / 60.0f * static_cast<float>(cylinders) / 2.0f; }
};

// A combustion engine made in real time: each cylinder's firing is a pulse whose rate is the
// note's pitch, shaped by the exhaust's resonances; load sharpens the pulses, opens the tone
// and adds rasp and grit; the limiter skips firings; off the throttle it may pop.
class EngineSynth : public SoundStream {
public:
    static constexpr float LIMITER_HZ = 14.0f;  // bursts of the rev limiter per second

    EngineSynth(std::shared_ptr<const EngineTone> tone, const EngineCharacter& character);
    size_t Render(float* out, size_t frames, int sampleRate) override;

    // A clip that plays the engine as long as its voice runs.
    static AudioClipHandle Clip(std::string name, std::shared_ptr<const EngineTone> tone,
                                const EngineCharacter& character);

private:
    float NextSample(float sampleRate);
    void Fire();
    void Tune(float sampleRate);

    std::shared_ptr<const EngineTone> tone_;
    EngineCharacter character_;
    NoiseSource noise_;
    Smoother rpm_, load_, level_, cut_;
    float phase_ = 0.0f;  // within the current firing period
    float limiterPhase_ = 0.0f;
    int cylinder_ = 0;
    float pulse_ = 1.0f;    // strength of the current firing
    float popLeft_ = 0.0f;  // seconds left of an exhaust pop
    std::array<Biquad, 3> formants_;
    Biquad brightness_;
    DcBlocker dc_;
    int retune_ = 0;  // samples until the filters follow the load again
    bool tuned_ = false;
};

}  // namespace eng
