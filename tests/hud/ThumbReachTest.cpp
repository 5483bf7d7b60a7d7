#include <gtest/gtest.h>

#include "hud/ThumbReach.h"

// How much larger than the canvas a thumb control is drawn: as on the same screen held upright.
namespace {

struct GrowthCase {
    const char* name;
    float width, height, growth;
};

TEST(ThumbReach, GrowsBackToTheSizeTheScreenGivesItUpright) {
    const GrowthCase cases[] = {
        {"portrait 540x960", 540, 960, 1.0f},
        {"portrait 720x1280", 720, 1280, 1.0f},
        {"tall 720x1560", 720, 1560, 1.0f},
        {"tablet upright 1536x2048", 1536, 2048, 1.0f},
        {"landscape 1280x720", 1280, 720, 1920.0f / 1080.0f},
        {"tall phone on its side 1560x720", 1560, 720, 1920.0f / 1080.0f},
        {"tablet on its side 2048x1536", 2048, 1536, (2048.0f / 1920.0f) / (1536.0f / 1920.0f)},
        {"square 1000x1000", 1000, 1000, 1.0f},
        {"minimised 0x0", 0, 0, 1.0f},
    };
    for (const GrowthCase& c : cases)
        EXPECT_NEAR(ThumbReach::Growth(eng::Vec2(c.width, c.height)), c.growth, 1e-4f) << c.name;
}

}  // namespace
