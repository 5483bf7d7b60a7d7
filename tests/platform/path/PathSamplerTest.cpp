#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/path/PathSampler.h"

namespace {
using eng::Vec3;

// FNV-1a over the bits of every float of every sample.
uint64_t Fingerprint(const eng::SampledPath& sampled) {
    uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](float value) {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            hash ^= (bits >> (8 * i)) & 0xffu;
            hash *= 1099511628211ull;
        }
    };
    for (const eng::PathSample& s : sampled.Samples()) {
        for (const Vec3& v : {s.position, s.forward, s.up})
            for (int i = 0; i < 3; ++i) mix(v[i]);
        mix(s.distance);
    }
    mix(sampled.Spacing());
    return hash;
}

// A run-up, a kicker that climbs and banks, and a landing whose first control sits on its
// anchor (where the tangent vanishes).
const std::vector<Vec3> KICKER = {
    {0, 0, 0},   {0, 0, 20},  {0, 0.5f, 40},  {0, 1, 60},     {0, 1.5f, 70}, {2, 6, 85},     {3, 9, 100},
    {3, 9, 100}, {5, 7, 130}, {4, 0.2f, 160}, {3.5f, 0, 175}, {3, 0, 190},   {3, 0, 200.5f},
};
const std::vector<float> ROLLS = {0.0f, -12.5f, 30.0f, 4.0f, 0.0f};

// Tracks and saved ghosts were laid on these samples: the sampler must keep giving them bit
// for bit, however it is made faster.
TEST(PathSampler, GivesTheSameSamplesBitForBit) {
    const eng::SampledPath fine = eng::PathSampler::Sample(KICKER, ROLLS, Vec3(0, 1, 0), 0.05f);
    const eng::SampledPath coarse = eng::PathSampler::Sample(KICKER, {}, Vec3(0.2f, 1, 0), 1.0f);
    EXPECT_EQ(fine.Samples().size(), 4045u);
    EXPECT_EQ(coarse.Samples().size(), 204u);
    EXPECT_EQ(Fingerprint(fine), 14432794724819484522ull);
    EXPECT_EQ(Fingerprint(coarse), 4680841759415553224ull);
}

// A track is sampled without its rolls and then again with them (it is levelled after it is
// laid), and a scene's tracks one after another: whatever the order, and whatever the sampler
// keeps from one sampling to the next, each gives what it gives alone.
TEST(PathSampler, GivesTheSameSamplesWhateverWasSampledBefore) {
    const auto fingerprint = [](const std::vector<float>& rolls, const Vec3& up, float spacing) {
        return Fingerprint(eng::PathSampler::Sample(KICKER, rolls, up, spacing));
    };
    EXPECT_EQ(fingerprint({}, Vec3(0.2f, 1, 0), 1.0f), 4680841759415553224ull);
    EXPECT_EQ(fingerprint({}, Vec3(0, 1, 0), 0.05f), 515294182531691413ull);
    EXPECT_EQ(fingerprint(ROLLS, Vec3(0, 1, 0), 0.05f), 14432794724819484522ull);
    EXPECT_EQ(fingerprint(ROLLS, Vec3(0.2f, 1, 0), 0.05f), 2964526857338687971ull);
    EXPECT_EQ(fingerprint(ROLLS, Vec3(0, 1, 0), 1.0f), 8846907380194984250ull);
    EXPECT_EQ(fingerprint({}, Vec3(0.2f, 1, 0), 1.0f), 4680841759415553224ull);
    EXPECT_EQ(fingerprint(ROLLS, Vec3(0, 1, 0), 0.05f), 14432794724819484522ull);
}

}  // namespace
