// The paused race in pictures the game draws offscreen through its real scenes: the PAUSED card
// over the dimmed race and HUD, standing still, held upright and on its side.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "CapturedRace.h"
#include "RenderSupport.h"
#include "SkipOrFail.h"
#include "flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace {

using namespace eng;
using rendertest::CapturedRace;
using rendertest::ElementRegion;
using rendertest::Region;
using rendertest::RegionOf;

#define REQUIRE_SHARED_GPU() \
    if (!rendertest::SharedGpu().renderer) SKIP_OR_FAIL() << rendertest::SharedGpu().problem

float Brightness(const Vec4& c) { return (c.x + c.y + c.z) / 3.0f; }

float MeanBrightness(const PixelImage& picture, Region region) {
    const Vec4 mean = rendertest::MeanOf(picture, region);
    return Brightness(mean);
}

struct WindowCase {
    const char* name;
    int width, height;
    int resumeHeight;  // RESUME's 170 canvas units at the scale of this screen held upright
};

class PausePicture : public ::testing::TestWithParam<WindowCase> {};

// Mid-strip the pause button shows the light PAUSED card with its green RESUME over the race,
// which stays drawn under a dim, HUD and all, and stands still while the card is up.
TEST_P(PausePicture, ShowsTheCardOverTheDimmedRaceStandingStill) {
    REQUIRE_SHARED_GPU();
    const WindowCase& window = GetParam();
    CapturedRace race(window.width, window.height);
    ASSERT_TRUE(race.RunUntil([] { return Canvas::FindControlOnAny("start").has_value(); }));
    race.Play();
    ASSERT_TRUE(race.RunUntil([] { return GameManager::instance && GameManager::instance->gp == GamePhase::Play; }));
    race.Seconds(3.0);
    const PixelImage running = race.Capture(std::string("pause_before_") + window.name);
    race.Press("pause");
    race.Seconds(0.3);
    const PixelImage paused = race.Capture(std::string("pause_card_") + window.name);

    const GameObject* panel = Engine::Current().Find("PausePanel");
    ASSERT_TRUE(panel && panel->ChildCount() == 1 && panel->Child(0)->ChildCount() == 1);
    const Region card = RegionOf(*panel->Child(0)->Child(0), paused);
    ASSERT_FALSE(card.Clipped(paused).Empty());
    EXPECT_GE(card.x0, 0);
    EXPECT_LE(card.x1, window.width);
    EXPECT_GE(card.y0, 0);
    EXPECT_LE(card.y1, window.height);
    EXPECT_GT(rendertest::Share(paused, card, [](const Vec4& c) { return Brightness(c) > 0.75f; }), 0.5f)
        << "a light card";
    const Region resume = ElementRegion("ResumeButton", paused);
    ASSERT_FALSE(resume.Clipped(paused).Empty());
    EXPECT_GT(rendertest::Share(paused, resume, [](const Vec4& c) { return c.y > c.x + 0.15f && c.y > c.z + 0.15f; }),
              0.4f)
        << "a green RESUME";
    EXPECT_NEAR(resume.y1 - resume.y0, window.resumeHeight, 3) << "RESUME as tall as on the screen held upright";

    // The HUD's top row (the settings and pause buttons, the level, the money) and the gate
    // are still there, dimmed: darker, not gone.
    for (const char* element : {"Gate", "MoneyBar"}) {
        const Region r = ElementRegion(element, paused);
        ASSERT_FALSE(r.Clipped(paused).Empty()) << element;
        const float ratio = MeanBrightness(paused, r) / std::max(MeanBrightness(running, r), 1e-3f);
        EXPECT_GT(ratio, 0.2f) << element;
        EXPECT_LT(ratio, 0.6f) << element;
    }

    race.Seconds(1.0);
    const PixelImage later = race.Capture(std::string("pause_card_later_") + window.name);
    EXPECT_LT(rendertest::Difference(paused, later, {0, 0, window.width, window.height}), 0.002f)
        << "the paused race stands still";
}

INSTANTIATE_TEST_SUITE_P(Windows, PausePicture,
                         ::testing::Values(WindowCase{"portrait_540x960", 540, 960, 85},
                                           WindowCase{"landscape_1280x720", 1280, 720, 113}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
