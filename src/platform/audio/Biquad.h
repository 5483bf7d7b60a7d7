#pragma once

namespace eng {

// A second-order filter (the usual cookbook low-pass, high-pass and band-pass shapes), set
// again whenever its frequency moves; transposed direct form, one sample at a time.
class Biquad {
public:
    void LowPass(float hz, float q, float sampleRate);
    void HighPass(float hz, float q, float sampleRate);
    // Unit gain at the centre frequency.
    void BandPass(float hz, float q, float sampleRate);

    float Process(float x) {
        const float y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    void Set(float b0, float b1, float b2, float a0, float a1, float a2);

    float b0_ = 1.0f, b1_ = 0.0f, b2_ = 0.0f, a1_ = 0.0f, a2_ = 0.0f;
    float z1_ = 0.0f, z2_ = 0.0f;
};

// A first-order glide towards a value: `Follow` moves a fraction of the way each sample.
class Smoother {
public:
    // The value gets about two thirds of the way in `seconds`.
    void SetTime(float seconds, float sampleRate);
    float Follow(float aim) { return value_ += k_ * (aim - value_); }
    float Value() const { return value_; }
    void Reset(float value) { value_ = value; }

private:
    float k_ = 1.0f;
    float value_ = 0.0f;
};

// Takes out a constant offset (a one-pole high-pass at a few hertz).
class DcBlocker {
public:
    float Process(float x) {
        const float y = x - x1_ + 0.995f * y1_;
        x1_ = x;
        y1_ = y;
        return y;
    }

private:
    float x1_ = 0.0f, y1_ = 0.0f;
};

}  // namespace eng
