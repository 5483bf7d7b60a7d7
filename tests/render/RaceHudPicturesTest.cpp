// What the race HUD shows, in pictures the game draws offscreen through its real scenes, each
// checked by the statistics of regions found from the HUD's own layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "CapturedRace.h"
#include "RenderSupport.h"
#include "SkipOrFail.h"
#include "flow/G.h"
#include "flow/GameManager.h"
#include "hud/PlayUI.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"

namespace {

using namespace eng;
using rendertest::CapturedRace;
using rendertest::ElementRegion;
using rendertest::MeanOf;
using rendertest::Region;
using rendertest::RegionOf;

bool InPhase(GamePhase phase) { return GameManager::instance && GameManager::instance->gp == phase; }

bool StartOnScreen() { return Canvas::FindControlOnAny("start").has_value(); }

#define REQUIRE_SHARED_GPU() \
    if (!rendertest::SharedGpu().renderer) SKIP_OR_FAIL() << rendertest::SharedGpu().problem

// The head of a progress pin, beside its white dot: the body's own colour.
Vec4 PinColour(const std::string& pin, const PixelImage& picture) {
    const GameObject* marker = Engine::Current().Find(pin);
    if (!marker || marker->ChildCount() == 0) return Vec4(0.0f);
    const Region box = RegionOf(*marker->Child(0), picture);
    const int w = box.x1 - box.x0, h = box.y1 - box.y0;
    return MeanOf(picture,
                  {box.x0 + w * 15 / 100, box.y0 + h * 25 / 100, box.x0 + w * 30 / 100, box.y0 + h * 45 / 100});
}

// The player's car is orange and the opponent's blue: so are their pins.
TEST(RaceHudPictures, EachProgressPinHasItsCarsColour) {
    REQUIRE_SHARED_GPU();
    CapturedRace race;
    ASSERT_TRUE(race.RunUntil(StartOnScreen));
    race.Play();
    ASSERT_TRUE(race.RunUntil([] { return InPhase(GamePhase::Play); }));
    race.Seconds(3.0);  // the progress bar comes once the go sign has gone
    const PixelImage strip = race.Capture("race_hud_pins");
    ASSERT_FALSE(ElementRegion("Progress", strip).Clipped(strip).Empty());
    const Vec4 player = PinColour("Player", strip);
    const Vec4 opponent = PinColour("Opponent", strip);
    EXPECT_GT(player.x, player.z + 0.4f) << "orange, not blue";
    EXPECT_GT(player.x, player.y + 0.25f) << "orange, not yellow";
    EXPECT_GT(opponent.z, opponent.x + 0.4f) << "blue, not red";
}

// A shift refused at the lights shows its "STOPPED" popup beside the lit lamp, not over it:
// leaving the popup out of the picture changes nothing on the lights.
TEST(RaceHudPictures, APopupAtTheLightsLeavesThemInSight) {
    REQUIRE_SHARED_GPU();
    CapturedRace race;
    ASSERT_TRUE(race.RunUntil(StartOnScreen));
    race.Press("start");
    race.Seconds(1.3);  // light 1 is on
    race.Press("gear2");
    race.Seconds(0.4);  // the popup has grown to its full size
    const PixelImage lights = race.Capture("race_hud_popup_at_the_lights");
    auto isPopup = [](const HudDraw& draw) {
        const auto* quad = std::get_if<HudQuad>(&draw);
        return quad && quad->picture == "popup_stopped";
    };
    ASSERT_TRUE(std::any_of(race.LastFrame().hud.begin(), race.LastFrame().hud.end(), isPopup));
    const PixelImage without = race.Redrawn([&](FrameDesc& frame) { std::erase_if(frame.hud, isPopup); });
    const Region housing = ElementRegion("TrafficLights", lights);
    ASSERT_FALSE(housing.Clipped(lights).Empty());
    EXPECT_LT(rendertest::Difference(lights, without, housing), 0.01f);
}

// A wallet of -5000 (or any number longer than the pill was drawn for) is written smaller to
// stay inside its pill: leaving the text out changes nothing around the pill.
TEST(RaceHudPictures, TheMoneyStaysInsideItsPill) {
    REQUIRE_SHARED_GPU();
    CapturedRace race;
    ASSERT_TRUE(race.RunUntil(StartOnScreen));
    G::dc.AddMoney(-5000 - G::dc.GetMoney());
    GameManager::instance->playUI->UpdateUI(GameManager::instance->curLevel);
    const PixelImage top = race.Capture("race_hud_money_-5000");
    auto isMoney = [](const HudDraw& draw) {
        const auto* text = std::get_if<HudText>(&draw);
        return text && text->text == "-5000";
    };
    ASSERT_TRUE(std::any_of(race.LastFrame().hud.begin(), race.LastFrame().hud.end(), isMoney));
    const PixelImage without = race.Redrawn([&](FrameDesc& frame) { std::erase_if(frame.hud, isMoney); });
    const Region pill = ElementRegion("MoneyBar", top);
    const Region icon = ElementRegion("MoneyIcon", top);
    ASSERT_FALSE(pill.Clipped(top).Empty());
    const int edge = pill.Height() / 4;
    const Region around[] = {{pill.x1 - edge, pill.y0, pill.x1 + edge, pill.y1},  // the pill's right end
                             {icon.x0, icon.y0, icon.x1, icon.y1}};               // its coin
    for (const Region& r : around) EXPECT_LT(rendertest::Difference(top, without, r), 0.002f) << r.x0 << "," << r.y0;
}

// Turned on its side, a phone still shows the gear gate at the size a thumb hits, in its lower
// right corner: the plate's dark metal fills a box there at least half the screen's height wide.
TEST(RaceHudPictures, LandscapeKeepsTheGateUnderTheRightThumb) {
    REQUIRE_SHARED_GPU();
    CapturedRace race(1280, 720);
    ASSERT_TRUE(race.RunUntil(StartOnScreen));
    race.Play();
    ASSERT_TRUE(race.RunUntil([] { return InPhase(GamePhase::Play); }));
    race.Seconds(2.0);
    const PixelImage strip = race.Capture("race_hud_landscape_gate");
    const Region gate = ElementRegion("Gate", strip);
    EXPECT_GE(gate.x1 - gate.x0, 360);
    EXPECT_GE(gate.x0, 640) << "right of the middle";
    EXPECT_GE((gate.y0 + gate.y1) / 2, 360) << "in the lower half";
    EXPECT_LE(gate.x1, 1280);
    EXPECT_LE(gate.y1, 720);
    const float metal = rendertest::Share(strip, gate, [](const Vec4& c) { return std::max({c.x, c.y, c.z}) < 0.35f; });
    EXPECT_GT(metal, 0.6f);
}

// How far the pixels down the middle of the region stand out from their neighbours `gap`
// pixels to either side, over its top and bottom fifths (its middle holds a symbol): a seam
// down the middle, 0..1 (largest channel).
float SeamDownTheMiddle(const PixelImage& picture, Region box, int gap) {
    const Region r = box.Clipped(picture);
    const int mid = (r.x0 + r.x1) / 2, fifth = (r.y1 - r.y0) / 5;
    float worst = 0.0f;
    for (int y = r.y0; y < r.y1; ++y) {
        if (y >= r.y0 + fifth && y < r.y1 - fifth) continue;
        for (int x = mid - 1; x <= mid + 1; ++x) {
            const Vec4 bump = glm::abs(picture.At(x, y) - 0.5f * (picture.At(x - gap, y) + picture.At(x + gap, y)));
            worst = std::max(worst, std::max({bump.x, bump.y, bump.z}));
        }
    }
    return worst;
}

struct WindowCase {
    const char* name;
    int width, height;
};

class CloseButton : public ::testing::TestWithParam<WindowCase> {};

// The settings panel's close button is smaller than the borders of its face picture: drawn
// without a seam through its X and without stubs at its sides.
TEST_P(CloseButton, HasNoSeamThroughItsCross) {
    REQUIRE_SHARED_GPU();
    const WindowCase& window = GetParam();
    CapturedRace race(window.width, window.height);
    ASSERT_TRUE(race.RunUntil(StartOnScreen));
    race.Press("settings");
    race.Seconds(0.3);
    const PixelImage settings = race.Capture(std::string("close_button_") + window.name);
    const Region button = ElementRegion("settings_close", settings);
    ASSERT_FALSE(button.Clipped(settings).Empty());
    EXPECT_LT(SeamDownTheMiddle(settings, button, 3), 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Windows, CloseButton,
                         ::testing::Values(WindowCase{"portrait_540x960", 540, 960},
                                           WindowCase{"portrait_720x1280", 720, 1280}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
