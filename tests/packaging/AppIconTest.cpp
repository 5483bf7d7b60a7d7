#include <gtest/gtest.h>

#include "packaging/AppIcon.h"

namespace {

// The share of the picture's pixels whose colour is near `rgb` and opaque.
double ShareNear(const eng::PixelImage& icon, eng::Vec3 rgb) {
    int near = 0;
    for (int y = 0; y < icon.height; ++y)
        for (int x = 0; x < icon.width; ++x) {
            const eng::Vec4 c = icon.At(x, y);
            near += c.w > 0.99f && glm::length(eng::Vec3(c) - rgb) < 0.1f;
        }
    return static_cast<double>(near) / (icon.width * icon.height);
}

TEST(AppIcon, ARoundedTileWithTheDialOnItAtEverySize) {
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const eng::PixelImage icon = packaging::AppIcon(size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        // The corners are see-through, the middle is not.
        for (auto [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
            EXPECT_EQ(icon.At(x, y).w, 0.0f) << size << ": corner " << x << "," << y;
        EXPECT_EQ(icon.At(size / 2, size / 2).w, 1.0f) << size;
        // The green shift window and the red end of the dial both show.
        EXPECT_GT(ShareNear(icon, {0x3c / 255.0f, 0xf0 / 255.0f, 0x7a / 255.0f}), 0.01) << size << ": green";
        EXPECT_GT(ShareNear(icon, {1.0f, 0x3b / 255.0f, 0x30 / 255.0f}), 0.01) << size << ": red";
    }
}

// Colours are straight, as a PNG holds them: the edge of the tile fades in alpha, not into black.
TEST(AppIcon, EdgesFadeInAlphaNotIntoBlack) {
    const eng::PixelImage icon = packaging::AppIcon(256);
    int x = 0;
    while (icon.At(x, 128).w < 0.05f) ++x;
    const eng::Vec4 edge = icon.At(x, 128);
    ASSERT_LT(edge.w, 0.95f) << "an anti-aliased edge";
    while (icon.At(x, 128).w < 1.0f) ++x;
    const eng::Vec4 inside = icon.At(x, 128);
    EXPECT_NEAR(edge.x, inside.x, 0.05f);
    EXPECT_NEAR(edge.y, inside.y, 0.05f);
    EXPECT_NEAR(edge.z, inside.z, 0.05f);
}

}  // namespace
