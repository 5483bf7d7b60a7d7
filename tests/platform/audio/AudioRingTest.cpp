/*
 * Drives a four-frame ring of sample pairs past its end: Write and Read count frames, not samples,
 * and return how many they moved, so a nearly full or emptied ring answers with a short count.
 */
#include "platform/audio/AudioRing.h"

#include <gtest/gtest.h>

#include <vector>

TEST(AudioRing, PassesFramesInOrderAcrossItsEndAndNeverOverfills) {
    eng::AudioRing ring(4);
    std::vector<int16_t> in{1, -1, 2, -2, 3, -3};
    EXPECT_EQ(ring.Write(in.data(), 3), 3u);
    std::vector<int16_t> out(8, 0);
    EXPECT_EQ(ring.Read(out.data(), 2), 2u);
    EXPECT_EQ(out[2], 2);
    std::vector<int16_t> more{4, -4, 5, -5, 6, -6, 7, -7};
    EXPECT_EQ(ring.Write(more.data(), 4), 3u) << "one frame was still waiting: room for three";
    EXPECT_EQ(ring.Free(), 0u);
    EXPECT_EQ(ring.Read(out.data(), 8), 4u);
    EXPECT_EQ(out, (std::vector<int16_t>{3, -3, 4, -4, 5, -5, 6, -6}));
    EXPECT_EQ(ring.Read(out.data(), 1), 0u);
}
