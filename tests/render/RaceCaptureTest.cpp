#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "OffscreenRun.h"
#include "RenderSupport.h"
#include "SkipOrFail.h"
#include "app/AutoPlayDriver.h"
#include "app/AutoPlayers.h"
#include "app/EngineServices.h"
#include "app/GameProcess.h"
#include "car/Player.h"
#include "car/PlayerMove.h"
#include "flow/G.h"
#include "flow/GameManager.h"
#include "hud/SettlementPanel.h"
#include "platform/StoreTempFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/render/WindowService.h"
#include "platform/store/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/GameScenes.h"

// One race of the perfect autoplay player through the real scenes, drawn offscreen only for
// the frames it captures: the start screen, the middle of the strip, the perform stretch after
// a nitro press, and the victory panel. Each picture is checked by the statistics of a few
// regions, found from the scene's own layout and camera, never against a stored image.
namespace {

using namespace eng;
using rendertest::Luma;
using rendertest::Mean;

constexpr double FRAME = 1.0 / 60.0;
constexpr double RACE_SECONDS = 90.0;

// A rectangle of pixels, rows from the top; [x0, x1) x [y0, y1), clipped to a picture.
struct Region {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    Region Clipped(const PixelImage& image) const {
        return {std::clamp(x0, 0, image.width), std::clamp(y0, 0, image.height), std::clamp(x1, 0, image.width),
                std::clamp(y1, 0, image.height)};
    }
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    Region Inset(float share) const {
        const int dx = static_cast<int>((x1 - x0) * share), dy = static_cast<int>((y1 - y0) * share);
        return {x0 + dx, y0 + dy, x1 - dx, y1 - dy};
    }
};

Vec4 MeanOf(const PixelImage& image, Region region) {
    const Region r = region.Clipped(image);
    return Mean(image, r.x0, r.y0, r.x1, r.y1);
}

// Mean over the region of the largest channel difference between two pictures, 0..1.
float Difference(const PixelImage& a, const PixelImage& b, Region region) {
    const Region r = region.Clipped(a);
    double sum = 0.0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const Vec4 d = glm::abs(a.At(x, y) - b.At(x, y));
            sum += std::max({d.x, d.y, d.z});
        }
    return static_cast<float>(sum / std::max(1, (r.x1 - r.x0) * (r.y1 - r.y0)));
}

// Where a HUD element lies in a picture of the whole window.
Region RegionOf(const GameObject& element, const PixelImage& image) {
    const Canvas* canvas = element.GetComponentInParent<Canvas>();
    const RectTransform* rect = element.GetComponent<RectTransform>();
    if (!canvas || !rect) return {};
    const Rect r = rect->CanvasRect();
    const Vec2 topLeft = canvas->CanvasToScreen(Vec2(r.min.x, r.Max().y));
    const Vec2 bottomRight = canvas->CanvasToScreen(Vec2(r.Max().x, r.min.y));
    const Vec2 scale = Vec2(image.width, image.height) / canvas->ScreenSize();
    return {static_cast<int>(topLeft.x * scale.x), static_cast<int>(topLeft.y * scale.y),
            static_cast<int>(bottomRight.x * scale.x), static_cast<int>(bottomRight.y * scale.y)};
}

// The pixel a world point lands on through the frame's camera, if it is in front of it.
std::optional<Vec2> Project(const CameraDesc& camera, Vec3 world, const PixelImage& image) {
    const float aspect = static_cast<float>(image.width) / static_cast<float>(image.height);
    const Vec4 clip = ProjectionMatrix(camera, aspect) * ViewMatrix(camera) * Vec4(world, 1.0f);
    if (clip.w <= 0.0f) return std::nullopt;
    const Vec2 ndc = Vec2(clip) / clip.w;
    return Vec2((ndc.x * 0.5f + 0.5f) * image.width, (0.5f - ndc.y * 0.5f) * image.height);
}

// Meshes whose origin lies inside the box of the car's body pivot: the body's parts and the
// wheels. The pivot, not the car object, since the drift at the path end swings it out.
bool OnTheCar(const MeshDraw& mesh, const GameObject& body) {
    const Vec3 local = Vec3(glm::inverse(body.LocalToWorld()) * mesh.model[3]);
    return std::abs(local.x) < 1.4f && std::abs(local.y) < 1.5f && std::abs(local.z) < 2.8f;
}

const GameManager& Game() { return *GameManager::instance; }
bool InPhase(GamePhase phase) { return GameManager::instance && Game().gp == phase; }

// The game as the program builds it for a headless run with screenshots, on a fresh data
// folder and seed 1; the perfect player joins when Play() is called.
class CapturedRace {
public:
    explicit CapturedRace(int width = 540, int height = 960) {
        app::RunConfig config;
        config.dataDir = (folder_.Path() / "data").string();
        config.offscreenScreenshots = true;
        config.windowWidth = width;
        config.windowHeight = height;
        services_ = app::BuildEngineServices(engine_, config);
        scenes::RegisterGameScenes(engine_);
        engine_.LoadSceneNow(scenes::START_SCENE);
    }
    CapturedRace(const CapturedRace&) = delete;
    CapturedRace& operator=(const CapturedRace&) = delete;

    void Play() { services_.input->EmplaceSource<app::AutoPlayDriver>(app::AutoPlayers::Make("perfect")); }
    // A tap on a HUD control now, as a finger would, beside the player's own.
    void Press(const std::string& control) { services_.script->PressControl(engine_.Clock().time, control); }

    template <class Condition>
    bool RunUntil(Condition condition, double seconds = RACE_SECONDS) {
        for (double t = 0.0; t < seconds && !condition(); t += FRAME) engine_.Frame(FRAME);
        return condition();
    }
    void Seconds(double seconds) {
        for (double t = 0.0; t < seconds; t += FRAME) engine_.Frame(FRAME);
    }

    // The next frame, drawn and kept, also written as NAME.png beside the test program.
    PixelImage Capture(const std::string& name) {
        Window().RequestScreenshot(rendertest::PicturePath(name));
        engine_.Frame(FRAME);
        return Window().LastCapture();
    }
    const FrameDesc& LastFrame() { return Window().LastFrame(); }
    // The last frame drawn again with a change to its lists, to tell what one part contributes.
    template <class Change>
    PixelImage Redrawn(Change change) {
        FrameDesc frame = LastFrame();
        change(frame);
        Window().GetWindow().MakeCurrent();
        Window().GetRenderer().Draw(frame, Window().GetWindow().DrawableSize());
        return Window().GetRenderer().ReadPixels();
    }

private:
    WindowService& Window() { return *services_.render; }

    StoreTempFolder folder_;
    app::GameProcess process_{{.assets = SHIFTLINE_SOURCE_ASSETS, .seed = 1, .quiet = true}};
    Engine engine_;
    app::GameServices services_;
};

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

Region ElementRegion(const std::string& name, const PixelImage& picture) {
    const GameObject* element = Engine::Current().Find(name);
    return element ? RegionOf(*element, picture) : Region{};
}

void CheckStartScreen(const PixelImage& start) {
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
    EXPECT_GT(Luma(MeanOf(victory, card.Inset(0.2f))), 0.6f) << "the card is light";
    const Region beside{0, card.y0, std::max(card.x0, victory.width / 20), card.y1};
    EXPECT_LT(Luma(MeanOf(victory, beside)), Luma(MeanOf(bare, beside)) * 0.6f) << "the race behind it is dimmed";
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
    CheckVictoryPanel(race, race.Capture("race_capture_victory"));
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
