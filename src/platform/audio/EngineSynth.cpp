#include "platform/audio/EngineSynth.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
constexpr float OUTPUT_GAIN = 0.55f;       // a full-throttle note at about a sixth of full scale
constexpr int RETUNE_SAMPLES = 32;         // the brightness filter follows the load this often
constexpr float LIMITER_CUT_SHARE = 0.4f;  // of each limiter burst, the ignition is off
constexpr float LIMITER_RPM_DIP = 0.04f;   // the revs sag this much while it is off
constexpr float POP_SECONDS = 0.004f;
constexpr float POP_CHANCE = 0.08f;  // per firing at full crackle
constexpr float SILENT = 1e-4f;
// The order in which a cross-plane V8's cylinders come out strong or weak: its lope.
constexpr std::array<float, 8> FIRING_ORDER_SWING{1.0f, -0.6f, 0.4f, -1.0f, 0.8f, -0.2f, 0.3f, -0.7f};
constexpr std::array<float, 3> FORMANT_GAINS{0.55f, 0.4f, 0.22f};
constexpr std::array<float, 3> FORMANT_Q{1.2f, 2.0f, 2.5f};

// A soft saturation close to tanh, without its cost a sample.
float Saturate(float x) {
    if (x > 3.0f) return 1.0f;
    if (x < -3.0f) return -1.0f;
    const float x2 = x * x;
    return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

// A smooth bump over [0, 1], 0 at both ends and 1 in the middle (a raised cosine's shape).
float Bump(float u) {
    const float v = 4.0f * u * (1.0f - u);
    return v * v;
}
}  // namespace

EngineSynth::EngineSynth(std::shared_ptr<const EngineTone> tone, const EngineCharacter& character)
    : tone_(std::move(tone)), character_(character), noise_(character.seed) {}

AudioClipHandle EngineSynth::Clip(std::string name, std::shared_ptr<const EngineTone> tone,
                                  const EngineCharacter& character) {
    return AudioClip::Streamed(std::move(name), 1.0f, [tone = std::move(tone), character] {
        return std::make_unique<EngineSynth>(tone, character);
    });
}

void EngineSynth::Tune(float sampleRate) {
    rpm_.SetTime(0.012f, sampleRate);
    load_.SetTime(0.03f, sampleRate);
    level_.SetTime(0.02f, sampleRate);
    cut_.SetTime(0.004f, sampleRate);
    rpm_.Reset(tone_->rpm);
    load_.Reset(tone_->load);
    level_.Reset(tone_->level);
    for (size_t i = 0; i < formants_.size(); ++i)
        formants_[i].BandPass(character_.formants[i], FORMANT_Q[i], sampleRate);
    tuned_ = true;
}

size_t EngineSynth::Render(float* out, size_t frames, int sampleRate) {
    const auto rate = static_cast<float>(sampleRate);
    if (!tuned_) Tune(rate);
    for (size_t f = 0; f < frames; ++f) {
        const float y = NextSample(rate);
        out[2 * f] = y;
        out[2 * f + 1] = y;
    }
    return frames;
}

void EngineSynth::Fire() {
    const EngineTone& tone = *tone_;
    cylinder_ = (cylinder_ + 1) % std::max(1, character_.cylinders);
    const float swing =
        character_.burble * FIRING_ORDER_SWING[static_cast<size_t>(cylinder_) % FIRING_ORDER_SWING.size()];
    const float jitter = 0.05f * noise_.Next();
    const bool cut = cut_.Value() > 0.5f;
    pulse_ = cut ? 0.05f : (0.45f + 0.55f * load_.Value()) * (1.0f + swing + jitter);
    if (tone.crackle > 0.0f && load_.Value() < 0.25f && noise_.Unit() < tone.crackle * POP_CHANCE)
        popLeft_ = POP_SECONDS;
}

float EngineSynth::NextSample(float sampleRate) {
    const EngineTone& tone = *tone_;
    const float level = level_.Follow(tone.level);
    const float rpm = rpm_.Follow(tone.rpm);
    const float load = load_.Follow(tone.load);
    if (level < SILENT && tone.level <= 0.0f) return 0.0f;

    float cutAim = 0.0f;
    if (tone.limiter) {
        limiterPhase_ += LIMITER_HZ / sampleRate;
        limiterPhase_ -= std::floor(limiterPhase_);
        cutAim = limiterPhase_ < LIMITER_CUT_SHARE ? 1.0f : 0.0f;
    }
    const float cut = cut_.Follow(cutAim);
    const float firing = character_.FiringRate(rpm * (1.0f - LIMITER_RPM_DIP * cut)) * tone.pitch;
    phase_ += firing / sampleRate;
    if (phase_ >= 1.0f) {
        phase_ -= std::floor(phase_);
        Fire();
    }

    // A smooth pulse over part of each firing period: narrower under load, so richer.
    const float width = 0.55f - 0.3f * load;
    const float shape = phase_ < width ? Bump(phase_ / width) : 0.0f;
    const float noise = noise_.Next();
    float excite = pulse_ * shape * (1.0f + character_.rasp * (0.2f + 0.8f * load) * noise);
    if (popLeft_ > 0.0f) {
        popLeft_ -= 1.0f / sampleRate;
        excite += 1.5f * noise;
    }
    const float body = dc_.Process(excite);
    float y = 0.6f * body;
    for (size_t i = 0; i < formants_.size(); ++i) y += FORMANT_GAINS[i] * formants_[i].Process(body);

    if (--retune_ <= 0) {
        const float cutoff = character_.coastCutoff + (character_.loadCutoff - character_.coastCutoff) * load;
        brightness_.LowPass(cutoff * (0.8f + 0.4f * rpm), 0.8f, sampleRate);
        retune_ = RETUNE_SAMPLES;
    }
    y = brightness_.Process(y);
    // Grit: the harder it fires, the louder it is and the more it saturates.
    const float drive = 1.0f + 2.0f * load;
    return OUTPUT_GAIN * level * Saturate(drive * y) / std::sqrt(drive);
}

}  // namespace eng
