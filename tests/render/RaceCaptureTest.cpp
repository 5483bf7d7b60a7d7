#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "CapturedRace.h"
#include "RenderSupport.h"
#include "SkipOrFail.h"
#include "StartScreenCheck.h"
#include "car/Player.h"
#include "car/PlayerMove.h"
#include "flow/G.h"
#include "flow/GameManager.h"
#include "hud/SettlementPanel.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

// One race of the perfect autoplay player through the real scenes, drawn offscreen only for
// the frames it captures: the start screen, the middle of the strip, the perform stretch after
// a nitro press, and the victory panel. Each picture is checked by the statistics of a few
// regions, found from the scene's own layout and camera, never against a stored image.
namespace {

using namespace eng;
using rendertest::CapturedRace;
using rendertest::Difference;
using rendertest::ElementRegion;
using rendertest::Luma;
using rendertest::MeanOf;
using rendertest::Project;
using rendertest::Region;
using rendertest::RegionOf;

// Meshes whose origin lies inside the box of the car's body pivot: the body's parts and the
// wheels. The pivot, not the car object, since the drift at the path end swings it out.
bool OnTheCar(const MeshDraw& mesh, const GameObject& body) {
    const Vec3 local = Vec3(glm::inverse(body.LocalToWorld()) * mesh.model[3]);
    return std::abs(local.x) < 1.4f && std::abs(local.y) < 1.5f && std::abs(local.z) < 2.8f;
}

const GameManager& Game() { return *GameManager::instance; }
bool InPhase(GamePhase phase) { return GameManager::instance && Game().gp == phase; }

// The car seen where the camera puts it: the picture there changes when the car's meshes
// are left out.
void ExpectCarOnScreen(CapturedRace& race, const PixelImage& picture, const std::string& moment) {
    const GameObject& car = *Game().player->Owner().Child(0);
    const std::optional<Vec2> at = Project(race.LastFrame().camera, car.Position(), picture);
    ASSERT_TRUE(at) << "the car is behind the camera at " << moment;
    ASSERT_TRUE(at->x > 0 && at->x < picture.width && at->y > 0 && at->y < picture.height)
        << "the car projects off screen at " << moment << ": " << at->x << ", " << at->y;
    const PixelImage empty = race.Redrawn(
        [&](FrameDesc& frame) { std::erase_if(frame.meshes, [&](const MeshDraw& m) { return OnTheCar(m, car); }); });
    const int half = picture.width / 40;
    const Region around{static_cast<int>(at->x) - half, static_cast<int>(at->y) - half, static_cast<int>(at->x) + half,
                        static_cast<int>(at->y) + half};
    EXPECT_GT(Difference(picture, empty, around), 0.1f) << "the car is hidden at " << moment;
}

void CheckStartScreen(const PixelImage& start) {
    rendertest::ExpectStartScreen(start);
    const Region button = ElementRegion("StartButton", start);
    ASSERT_FALSE(button.Clipped(start).Empty()) << "the start button is on screen";
    const Vec4 face = MeanOf(start, button.Inset(0.1f));
    EXPECT_GT(face.y, face.x + 0.15f) << "the start button is green";
    EXPECT_GT(face.y, face.z + 0.15f) << "the start button is green";
}

// The gear gate stands out from the race behind it and shows its slots.
void CheckGearGate(CapturedRace& race, const PixelImage& strip) {
    const Region gate = ElementRegion("Gate", strip);
    ASSERT_FALSE(gate.Clipped(strip).Empty()) << "the gear gate is on screen";
    const PixelImage bare = race.Redrawn([](FrameDesc& frame) { frame.hud.clear(); });
    EXPECT_GT(Difference(strip, bare, gate), 0.15f) << "the gate is drawn over the race";
    const Region slot = ElementRegion("SlotN", strip);
    EXPECT_GT(Difference(strip, bare, slot), 0.15f) << "its neutral slot too";
}

// The vignette that opens with the nitro panel darkens the four corners and leaves the middle.
void CheckVignette(CapturedRace& race, const PixelImage& perform) {
    ASSERT_GT(race.LastFrame().post.intensities[POST_VIGNETTE], 0.4f);
    const PixelImage plain = race.Redrawn([](FrameDesc& frame) {
        frame.post.intensities[POST_VIGNETTE] = 0.0f;
        frame.hud.clear();
    });
    const PixelImage hudless = race.Redrawn([](FrameDesc& frame) { frame.hud.clear(); });
    const int w = perform.width, h = perform.height, c = w / 12;
    const Region corners[] = {{0, 0, c, c}, {w - c, 0, w, c}, {0, h - c, c, h}, {w - c, h - c, w, h}};
    for (const Region& corner : corners)
        EXPECT_LT(Luma(MeanOf(hudless, corner)), Luma(MeanOf(plain, corner)) * 0.85f)
            << "corner at " << corner.x0 << ", " << corner.y0 << " is darker";
    const Region middle{w * 2 / 5, h * 2 / 5, w * 3 / 5, h * 3 / 5};
    EXPECT_LT(Difference(hudless, plain, middle), 0.05f) << "the middle is left as it was";
}

// The victory card over a dimmed race.
void CheckVictoryPanel(CapturedRace& race, const PixelImage& victory) {
    const auto* settlement = Engine::Current().Find("SettlementPanel")->GetComponent<SettlementPanel>();
    ASSERT_TRUE(settlement && settlement->panel && settlement->victroyPanel->ActiveInHierarchy());
    const Region card = RegionOf(*settlement->panel, victory);
    ASSERT_FALSE(card.Clipped(victory).Empty());
    const PixelImage bare = race.Redrawn([](FrameDesc& frame) { frame.hud.clear(); });
    EXPECT_GT(Difference(victory, bare, card.Inset(0.1f)), 0.2f) << "the card covers the race";
    // Above the dark timeslip, which has a check of its own.
    const Region aboveSlip{card.x0, card.y0, card.x1, ElementRegion("Timeslip", victory).y0};
    EXPECT_GT(Luma(MeanOf(victory, aboveSlip.Inset(0.2f))), 0.6f) << "the card is light";
    const Region beside{0, card.y0, std::max(card.x0, victory.width / 20), card.y1};
    EXPECT_LT(Luma(MeanOf(victory, beside)), Luma(MeanOf(bare, beside)) * 0.6f) << "the race behind it is dimmed";
}

// The share of a region's pixels that pass a test.
template <class Test>
float ShareOf(const PixelImage& picture, Region region, Test test) {
    const Region r = region.Clipped(picture);
    int hits = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) hits += test(picture.At(x, y)) ? 1 : 0;
    return r.Empty() ? 0.0f : static_cast<float>(hits) / static_cast<float>((r.x1 - r.x0) * (r.y1 - r.y0));
}

bool Overlap(Region a, Region b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

// The timeslip: a dark card with light writing on the result card, clear of both buttons,
// with the first win's race time marked "NEW BEST" in gold.
void CheckTimeslip(const PixelImage& victory) {
    const Region slip = ElementRegion("Timeslip", victory);
    ASSERT_FALSE(slip.Clipped(victory).Empty()) << "the timeslip is on screen";
    EXPECT_LT(Luma(MeanOf(victory, slip.Inset(0.1f))), 0.35f) << "the timeslip is dark";
    EXPECT_GT(ShareOf(victory, slip, [](Vec4 c) { return Luma(c) > 0.7f; }), 0.02f) << "with light writing on it";
    const auto gold = [](Vec4 c) { return c.x > 0.7f && c.y > 0.55f && c.z < 0.45f; };
    EXPECT_GT(ShareOf(victory, ElementRegion("RaceBest", victory), gold), 0.04f) << "NEW BEST in gold";
    for (const char* button : {"double", "next"}) {
        const Region face = ElementRegion(button, victory);
        ASSERT_FALSE(face.Clipped(victory).Empty()) << button;
        EXPECT_FALSE(Overlap(face, slip)) << "the timeslip covers " << button;
        EXPECT_GT(Luma(MeanOf(victory, face.Inset(0.25f))), 0.45f) << button << " shows its bright face";
    }
}

TEST(RaceCapture, PerfectRaceShowsStartStripPerformAndVictory) {
    // The shared window keeps the GL driver loaded while the race opens and closes its own.
    if (!rendertest::SharedGpu().renderer) SKIP_OR_FAIL() << rendertest::SharedGpu().problem;
    CapturedRace race;
    ASSERT_TRUE(race.RunUntil([] { return Canvas::FindControlOnAny("start").has_value(); }));
    race.Seconds(0.5);
    const PixelImage start = race.Capture("race_capture_start");
    CheckStartScreen(start);
    ExpectCarOnScreen(race, start, "the start");

    race.Play();
    ASSERT_TRUE(race.RunUntil(
        [] { return InPhase(GamePhase::Play) && Game().playerMove->carCurGrade >= CarCurGrade::Grade_3; }));
    const PixelImage strip = race.Capture("race_capture_strip");
    CheckGearGate(race, strip);
    ExpectCarOnScreen(race, strip, "mid-strip");

    ASSERT_TRUE(race.RunUntil([] { return InPhase(GamePhase::Perform); }));
    const int charges = Game().playerMove->nitrogenNum;
    ASSERT_GT(charges, 0) << "perfect shifts earned nitro";
    ASSERT_TRUE(race.RunUntil([&] { return Game().playerMove->nitrogenNum < charges; })) << "nitro fired";
    race.Seconds(1.0);  // the vignette has opened by then
    ASSERT_TRUE(InPhase(GamePhase::Perform));
    const PixelImage perform = race.Capture("race_capture_perform");
    CheckVignette(race, perform);
    ExpectCarOnScreen(race, perform, "the perform stretch");

    ASSERT_TRUE(race.RunUntil([] {
        const GameObject* root = Engine::Current().Find("SettlementPanel");
        const auto* settlement = root ? root->GetComponent<SettlementPanel>() : nullptr;
        return settlement && settlement->victroyPanel && settlement->victroyPanel->ActiveInHierarchy();
    }));
    // The perfect player presses the next button as soon as it can, so the panel is caught at once.
    const PixelImage victory = race.Capture("race_capture_victory");
    CheckVictoryPanel(race, victory);
    CheckTimeslip(victory);
}

// The end of a win with nitro pressed in the end view's first second (the button stays up 0.8 s
// after the finish and needs no charge): the car stays in the picture until the victory panel,
// in a portrait and a landscape window.
struct WindowCase {
    const char* name;
    int width, height;
};

class EndOfAWin : public ::testing::TestWithParam<WindowCase> {};

TEST_P(EndOfAWin, ShowsTheCarUpToTheVictoryPanelAfterANitroAtTheFinish) {
    if (!rendertest::SharedGpu().renderer) SKIP_OR_FAIL() << rendertest::SharedGpu().problem;
    const WindowCase& window = GetParam();
    CapturedRace race(window.width, window.height);
    ASSERT_TRUE(race.RunUntil([] { return Canvas::FindControlOnAny("start").has_value(); }));
    race.Play();
    ASSERT_TRUE(race.RunUntil([] { return InPhase(GamePhase::Finish); }));
    race.Seconds(0.45);
    race.Press("nitro");
    ASSERT_TRUE(race.RunUntil([] { return InPhase(GamePhase::GameOver); }));
    const std::string name = std::string("end_of_a_win_") + window.name;
    ExpectCarOnScreen(race, race.Capture(name + "_path_end"), "the path end");
    // The victory panel comes 3.85 s after the path end.
    race.Seconds(3.7);
    ExpectCarOnScreen(race, race.Capture(name + "_before_the_panel"), "just before the victory panel");
}

INSTANTIATE_TEST_SUITE_P(Windows, EndOfAWin,
                         ::testing::Values(WindowCase{"portrait_540x960", 540, 960},
                                           WindowCase{"landscape_1280x720", 1280, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
