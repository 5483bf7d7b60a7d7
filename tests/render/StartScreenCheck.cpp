/*
 * Checks a start-screen picture by colour alone: it takes bands of rows as fractions of the height
 * and tests either a band's mean colour or the share of its pixels that match a colour rule, so
 * the thresholds do not depend on the picture's size.
 */
#include "StartScreenCheck.h"

#include <gtest/gtest.h>

#include "PictureRegions.h"
#include "RenderSupport.h"

namespace rendertest {

using eng::Vec4;

void ExpectStartScreen(const eng::PixelImage& start) {
    // An assert in a helper leaves just the helper, so the calling test goes on after an empty
    // picture.
    ASSERT_FALSE(start.Empty());
    const Vec4 sky = MeanOf(start, Region::Rows(start, 0.12f, 0.38f));
    EXPECT_GT(sky.z, sky.x + 0.2f) << "the sky is blue";
    EXPECT_GT(Luma(sky), 0.55f) << "and bright";
    const float orange = Share(start, Region::Rows(start, 0.40f, 0.62f),
                               [](const Vec4& c) { return c.x > 0.6f && c.y > 0.2f && c.y < 0.55f && c.z < 0.3f; });
    EXPECT_GT(orange, 0.04f) << "the orange player car stands across the middle";
    const float green = Share(start, Region::Rows(start, 0.60f, 0.75f),
                              [](const Vec4& c) { return c.y > c.x + 0.25f && c.y > c.z + 0.25f; });
    EXPECT_GT(green, 0.1f) << "the green START button below it";
    EXPECT_LT(Luma(MeanOf(start, Region::Rows(start, 0.85f, 1.0f))), 0.4f) << "the dark road at the bottom";
}

}  // namespace rendertest
