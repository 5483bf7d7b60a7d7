/*
 * Runs the window service inside a real engine on an offscreen window and checks what a player
 * would get: the picture, input, resizing, screenshots and start-up failures. BoxRun builds a lit
 * box with a HUD for the picture tests; the others make a bare engine and an OffscreenRun. Things
 * are set up first, then Frames or CaptureAt moves the engine on, and only then are the effects
 * read, because events and changes take hold when a frame runs.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "OffscreenRun.h"
#include "RenderSupport.h"
#include "SkipOrFail.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Log.h"
#include "platform/fx/Camera.h"
#include "platform/fx/DirectionalLight.h"
#include "platform/fx/MeshBuilder.h"
#include "platform/fx/MeshRenderer.h"
#include "platform/fx/PostProcessVolume.h"
#include "platform/input/Input.h"
#include "platform/render/FatalMessage.h"
#include "platform/render/SceneView.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace eng;
using rendertest::Luma;
using rendertest::Mean;
using rendertest::OffscreenRun;

namespace {

// The window size the picture checks count on, half the HUD's 1080 x 1920 canvas both ways. The
// fixed pixel numbers below hold for this size alone.
constexpr glm::ivec2 SIZE(540, 960);

// What the scene builds, for the checks to find again.
struct BoxStage {
    // The camera belongs to the scene, so this pointer is good only while that scene is loaded; it
    // is null until the scene has been built.
    Camera* camera = nullptr;
    PostProcessProfileHandle profile;
};

// The pivot is the lower-left corner, so min is where the rect starts, in canvas units with y up.
// No centre has to be worked out.
GameObject* AddElement(GameObject& canvas, const std::string& name, Vec2 min, Vec2 size) {
    GameObject* object = canvas.CreateChild(name);
    object->AddComponent<RectTransform>()->SetLayout(
        RectLayout{Vec2(0.0f), Vec2(0.0f), Vec2(0.0f), min, size});  // pivot at the lower-left corner
    return object;
}

// A red box in the sun, seen by the main camera through a vignette, under a HUD of a green
// picture and a caption on a dark panel.
void BuildBoxStage(Scene& scene, BoxStage& stage) {
    GameObject* cameraObject = scene.CreateObject("Main Camera");
    cameraObject->tag = Camera::MAIN_CAMERA_TAG;
    cameraObject->localPosition = Vec3(0.0f, 2.5f, -7.0f);
    // The direction from the camera back to the origin, (0, -2.5, 7), so the box in the middle of
    // the world lands in the middle of the picture.
    cameraObject->localRotation = LookRotation(-cameraObject->localPosition);
    stage.camera = cameraObject->AddComponent<Camera>();
    // The stage keeps the same handle the volume gets, so a test can change an effect between two
    // captures without looking for the volume.
    stage.profile = PostProcessProfile::MakeStandard();
    stage.profile->Effect(PostProcessProfile::VIGNETTE).intensity = 0.5f;
    cameraObject->AddComponent<PostProcessVolume>(stage.profile);

    scene.CreateObject("Sun")->AddComponent<DirectionalLight>()->Owner().localRotation =
        LookRotation(Vec3(-0.5f, -1.0f, 0.7f));
    auto red = std::make_shared<Material>("Red", Vec4(0.85f, 0.12f, 0.1f, 1.0f));
    scene.CreateObject("Box")->AddComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::Box(Vec3(2.0f))), red);

    // The elements are made from back to front. Panel and caption share one rect, so the caption
    // has to come after the panel to be seen.
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    Image* green = AddElement(*canvas, "Badge", Vec2(40.0f, 1700.0f), Vec2(300.0f, 160.0f))->AddComponent<Image>();
    green->sprite.name = "white";
    green->SetColor(Vec4(0.1f, 0.9f, 0.2f, 1.0f));
    AddElement(*canvas, "Panel", Vec2(140.0f, 80.0f), Vec2(800.0f, 200.0f))->AddComponent<Image>()->sprite.name =
        "panel";
    Text* caption = AddElement(*canvas, "Caption", Vec2(140.0f, 80.0f), Vec2(800.0f, 200.0f))->AddComponent<Text>();
    caption->text = "SPEED 188";
    caption->fontSize = 110.0f;
    caption->bold = true;
}

// Window mode as the game runs it, with the sound device (SDL's dummy driver here) beside the window.
struct BoxRun {
    // The order of these members matters: run holds on to the engine, so the engine is made first
    // and destroyed last.
    Engine engine;
    BoxStage stage;
    OffscreenRun run{engine};

    BoxRun() {
        engine.EmplaceService<AudioService>(AudioService::MakeBackend(true));
        // The builder keeps this object's address to fill in stage, so a BoxRun must stay where it
        // was made.
        engine.RegisterScene("Box", [this](Scene& scene) { BuildBoxStage(scene, stage); });
        engine.LoadSceneNow("Box");
    }
};

// Projects a world point to a window pixel through the frame's own camera. Dividing by w gives -1
// to 1 on both axes, and y is flipped because rows count down from the top: (0, 0) lands on (270,
// 480), and (0.5, 0.5) on (405, 240). The point has to lie in front of the camera.
glm::ivec2 OnScreen(const FrameDesc& frame, Vec3 world) {
    SceneView view = SceneView::From(frame.camera, static_cast<float>(SIZE.x) / SIZE.y);
    Vec4 clip = view.viewProj * Vec4(world, 1.0f);
    Vec2 ndc = Vec2(clip) / clip.w;
    return glm::ivec2((ndc.x * 0.5f + 0.5f) * SIZE.x, (0.5f - ndc.y * 0.5f) * SIZE.y);
}

}  // namespace

TEST(WindowService, DrawsTheRunningSceneAndItsHud) {
    BoxRun box;
    REQUIRE_RUN(box.run);
    // The name also has the picture written to a file, which the last check of this test looks
    // for.
    PixelImage image = box.run.CaptureAt(0.1, "window_box");
    ASSERT_EQ(image.width, SIZE.x);
    ASSERT_EQ(image.height, SIZE.y);
    // The description the picture was drawn from, so the box is looked for through the very camera
    // that drew it.
    const FrameDesc& frame = box.run.Window().LastFrame();
    ASSERT_EQ(frame.meshes.size(), 1u);
    // Badge, panel and caption. The asserts stop the test early, since the pixel checks mean
    // little if something is missing.
    ASSERT_EQ(frame.hud.size(), 3u);

    glm::ivec2 front = OnScreen(frame, Vec3(0.0f, 0.0f, -1.0f));
    Vec4 face = Mean(image, front.x - 10, front.y - 10, front.x + 10, front.y + 10);
    EXPECT_GT(face.x, face.y + 0.3f) << "the box's material red where the box projects";
    EXPECT_GT(face.x, 0.45f) << "and lit by the sun it faces";

    // Canvas 1080 x 1920 on 540 x 960 pixels is half scale with y up.
    Vec4 badge = Mean(image, 30, 960 - 925, 160, 960 - 860);
    EXPECT_NEAR(badge.y, 0.9f, 0.03f) << "the green picture fills its rect";
    EXPECT_NEAR(badge.x, 0.1f, 0.03f);
    // Counted inside the panel, which covers columns 70 to 470 and rows 820 to 920. Over 800 of
    // the 340 x 85 pixels have to be bright.
    int bright = 0;
    for (int y = 960 - 135; y < 960 - 50; ++y)
        for (int x = 100; x < 440; ++x) bright += Luma(image.At(x, y)) > 0.8f;
    EXPECT_GT(bright, 800) << "the caption shows on the dark panel";
    EXPECT_TRUE(std::filesystem::exists(rendertest::PicturePath("window_box")));
}

TEST(WindowService, VignetteOfTheCameraVolumeDarkensTheCorners) {
    BoxRun box;
    REQUIRE_RUN(box.run);
    // The scene starts with the vignette at 0.5, so the darkened picture is taken first and the
    // plain one after switching it off.
    PixelImage vignette = box.run.CaptureAt(0.0);
    box.stage.profile->Effect(PostProcessProfile::VIGNETTE).intensity = 0.0f;
    PixelImage plain = box.run.CaptureAt(0.0);
    // Patches at the left and right edges, 200 rows down. That keeps them clear of the badge in
    // rows 30 to 110 and the panel in rows 820 to 920.
    for (glm::ivec2 corner : {glm::ivec2(0, 200), glm::ivec2(SIZE.x - 30, 200)}) {
        float before = Luma(Mean(plain, corner.x, corner.y, corner.x + 30, corner.y + 30));
        float after = Luma(Mean(vignette, corner.x, corner.y, corner.x + 30, corner.y + 30));
        EXPECT_LT(after, before * 0.7f) << "corner at x " << corner.x;
    }
    float centreBefore = Luma(Mean(plain, 250, 460, 290, 500)), centreAfter = Luma(Mean(vignette, 250, 460, 290, 500));
    EXPECT_NEAR(centreAfter, centreBefore, 0.01f) << "the middle of the picture is untouched";

    box.stage.profile->Effect(PostProcessProfile::VIGNETTE).intensity = 0.5f;
    box.stage.profile->vignetteColor = Vec3(0.8f, 0.0f, 0.0f);
    // With red as the vignette colour an edge has to turn red, where a plain darkening would just
    // scale its colours down.
    Vec4 tinted = Mean(box.run.CaptureAt(0.0), 0, 200, 30, 230);
    EXPECT_GT(tinted.x, tinted.z + 0.2f) << "the edges fade to the profile's vignette colour";
}

TEST(WindowService, ZoomOfTheMainCameraShowsOnTheNextFrame) {
    BoxRun box;
    REQUIRE_RUN(box.run);
    // Counts the reddish pixels in the middle row, which crosses the box because the camera looks
    // straight at it. Red must lead green by 0.3, so grey and white pixels do not count.
    auto boxWidth = [](const PixelImage& image) {
        int red = 0;
        for (int x = 0; x < image.width; ++x) {
            Vec4 c = image.At(x, 480);
            red += c.x > c.y + 0.3f;
        }
        return red;
    };
    int wide = boxWidth(box.run.CaptureAt(0.0));
    box.stage.camera->fieldOfView = 30.0f;
    int zoomed = boxWidth(box.run.CaptureAt(0.0));
    // Integer arithmetic: a width of 101 asks for more than 151. The camera has not moved, so the
    // growth comes from the narrower field of view.
    EXPECT_GT(zoomed, wide * 3 / 2);
}

TEST(WindowService, QuitEventRaisesTheFlag) {
    Engine engine;
    OffscreenRun run(engine);
    REQUIRE_RUN(run);
    // A frame without the event comes first, to show that the flag is not simply up from the
    // start.
    run.Frames(1);
    EXPECT_FALSE(run.Window().QuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // SDL copies the event into its queue, and the service finds it there during the next frame.
    SDL_PushEvent(&quit);
    run.Frames(1);
    EXPECT_TRUE(run.Window().QuitRequested());
}

TEST(WindowService, PointerEventsReachInputInTheSameFrame) {
    Engine engine;
    OffscreenRun run(engine);
    REQUIRE_RUN(run);
    Input& input = engine.EmplaceService<Input>();
    // Connected before the first frame, so that frame already hands the window's size to the
    // input.
    run.Window().ConnectInput(input);
    run.Frames(1);
    EXPECT_EQ(input.ScreenSize(), Vec2(540.0f, 960.0f)) << "the screen is the window";
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.state = SDL_PRESSED;
    // SDL counts y down from the top of the window, and the position checked below is the same
    // (120, 300), not flipped to y up.
    press.button.x = 120;
    press.button.y = 300;
    SDL_PushEvent(&press);
    // A single frame has to both take the event and show it as pressed; one frame later the press
    // would no longer be new.
    run.Frames(1);
    EXPECT_TRUE(input.MousePressedThisFrame());
    EXPECT_EQ(input.MousePosition(), Vec2(120.0f, 300.0f));
}

TEST(WindowService, ResizedWindowResizesInputAndCanvases) {
    Engine engine;
    OffscreenRun run(engine);
    REQUIRE_RUN(run);
    Input& input = engine.EmplaceService<Input>();
    run.Window().ConnectInput(input);
    // Filled in by the scene's builder, which captures this variable by reference, so it must not
    // be used before the scene is loaded.
    Canvas* canvas = nullptr;
    engine.RegisterScene("Hud", [&](Scene& scene) { canvas = scene.CreateObject("Canvas")->AddComponent<Canvas>(); });
    engine.LoadSceneNow("Hud");
    run.Frames(1);
    EXPECT_EQ(canvas->ScreenSize(), Vec2(540.0f, 960.0f));
    // The new size reaches the input and the canvas during the next frame, so nothing may be
    // checked before that.
    SDL_SetWindowSize(run.Window().GetWindow().Handle(), 720, 540);
    run.Frames(1);
    EXPECT_EQ(input.ScreenSize(), Vec2(720.0f, 540.0f));
    EXPECT_EQ(canvas->ScreenSize(), Vec2(720.0f, 540.0f));
    // At a height of 540 the canvas keeps its 1920 units, a scale of 540 / 1920 = 0.28125 pixels
    // per unit.
    EXPECT_NEAR(canvas->Size().y, 1920.0f, 1e-2f) << "a landscape window keeps the canvas height";
}

TEST(WindowService, ScreenshotIsWrittenOnceAndFailuresAreReported) {
    Engine engine;
    OffscreenRun run(engine);
    REQUIRE_RUN(run);
    std::string path = rendertest::PicturePath("window_screenshot");
    // Removes a picture left by an earlier run; otherwise the check that the file exists would
    // prove nothing.
    std::filesystem::remove(path);
    LogSink::StartCapture();
    run.Window().RequestScreenshot(path);
    // Two frames for one request: a second write would add another line to the log compared at the
    // end.
    run.Frames(2);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(run.Window().LastScreenshotError().empty());
    EXPECT_FALSE(run.Window().CapturePending());

    // The parent folder does not exist, so opening the file fails whatever the picture holds.
    std::string nowhere = (std::filesystem::path(path).parent_path() / "no_such_folder" / "shot.png").string();
    run.Window().RequestScreenshot(nowhere);
    run.Frames(1);
    EXPECT_EQ(run.Window().LastScreenshotError(), "cannot write " + nowhere);
    // The whole capture is compared, so exactly these two lines in this order may have been logged
    // since the start.
    EXPECT_EQ(LogSink::TakeCapture(), (std::vector<std::string>{"screenshot written to " + path,
                                                                "screenshot failed: cannot write " + nowhere}));
}

TEST(WindowService, HeadlessScreenshotModeDrawsOnlyTheFramesAskedFor) {
    WindowConfig config = OffscreenRun::Config();
    config.drawOnlyForScreenshots = true;
    Engine engine;
    OffscreenRun run(engine, config);
    REQUIRE_RUN(run);
    // The engine runs 30 frames and none may be drawn, as no picture has been asked for yet.
    run.Frames(30);
    EXPECT_EQ(run.Window().FramesDrawn(), 0);
    PixelImage image = run.CaptureAt(1.0);
    // The count went from 0 to 1, so the wait for the time asked for drew nothing either.
    EXPECT_EQ(run.Window().FramesDrawn(), 1);
    EXPECT_EQ(image.width, SIZE.x);
}

// The start-up scene shows nothing (it only moves on to the play scene): the loading frame
// stays up until a scene has a main camera or a HUD, and from then on every frame is drawn.
TEST(WindowService, LoadingFrameStaysUntilASceneHasACameraOrAHud) {
    // The add function returns the object to hide later, and shows is the wording for failure
    // messages.
    struct Case {
        const char* shows;
        std::function<GameObject*(Scene&)> add;
    };
    const std::vector<Case> cases{
        {"a main camera",
         [](Scene& scene) {
             GameObject* object = scene.CreateObject("Main Camera");
             object->tag = Camera::MAIN_CAMERA_TAG;
             object->AddComponent<Camera>();
             return object;
         }},
        {"a HUD",
         [](Scene& scene) {
             GameObject* canvas = scene.CreateObject("Canvas");
             canvas->AddComponent<Canvas>();
             AddElement(*canvas, "Badge", Vec2(40.0f), Vec2(300.0f))->AddComponent<Image>()->sprite.name = "white";
             return canvas;
         }},
    };
    // The engine's own white picture is all the HUD here needs: no game art to paint.
    WindowConfig config = OffscreenRun::Config();
    config.renderer.art = {};
    for (const Case& c : cases) {
        // A new engine and window for each case, since a window that has once drawn a scene goes
        // on drawing; the second case would otherwise start with that already settled.
        Engine engine;
        OffscreenRun run(engine, config);
        REQUIRE_RUN(run);
        run.Frames(3);
        EXPECT_EQ(run.Window().FramesDrawn(), 0) << "nothing to show before " << c.shows;
        GameObject* shown = c.add(engine.ActiveScene());
        run.Frames(1);
        EXPECT_EQ(run.Window().FramesDrawn(), 1) << c.shows;
        // Hides the one thing that started the drawing. The count must still grow from 1 to 3 over
        // the next two frames.
        shown->SetActive(false);
        run.Frames(2);
        EXPECT_EQ(run.Window().FramesDrawn(), 3) << "once one is drawn, every frame is, " << c.shows << " or not";
    }
}

TEST(WindowService, FatalMessageShowsNothingWithoutADisplay) {
    Engine engine;
    OffscreenRun run(engine);
    REQUIRE_RUN(run);
    // The run before this line has started SDL's video; without it SDL returns null here, which
    // cannot be made into a string. With a real display a message could show, so the check makes
    // sense only for the offscreen driver.
    if (std::string(SDL_GetCurrentVideoDriver()) != "offscreen") SKIP_OR_FAIL() << "a display is in use";
    EXPECT_FALSE(ShowFatalMessage("Shiftline", "no OpenGL ES 3.0"));
}

TEST(WindowService, OpenSaysWhichPartFailed) {
    rendertest::HoldGlDriver();
    WindowConfig config = OffscreenRun::Config();
    // The one wrong setting, so that a machine able to open the window fails at the renderer's
    // font.
    config.renderer.fontPath = "/no/such/font.ttf";
    std::string error;
    WindowFailure failure = WindowFailure::None;
    EXPECT_EQ(WindowService::Open(config, &error, &failure), nullptr);
    // If no window could be opened, the font was never reached and the test cannot judge that
    // failure.
    if (failure == WindowFailure::Window) SKIP_OR_FAIL() << "no offscreen OpenGL ES 3.0: " << error;
    EXPECT_EQ(failure, WindowFailure::Renderer);
    EXPECT_NE(error.find("/no/such/font.ttf"), std::string::npos) << error;
}
