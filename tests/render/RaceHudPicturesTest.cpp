// What the race HUD shows, in pictures the game draws offscreen through its real scenes, each
// checked by the statistics of regions found from the HUD's own layout.
#include <gtest/gtest.h>

#include <string>

#include "CapturedRace.h"
#include "RenderSupport.h"
#include "SkipOrFail.h"
#include "flow/GameManager.h"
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

}  // namespace
