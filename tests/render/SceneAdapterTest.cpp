/*
 * Builds small scenes out of engine objects, has the scene adapter turn them into a frame
 * description and checks that description's values, with no window, GL context or pixels.
 * AdapterScene holds the engine, the adapter and one frame that each Fill writes again. A test
 * makes its objects, calls Fill, reads the result, and may then change an object and fill once
 * more. Many tests put a hidden, disabled or second object beside the one that counts, to show
 * which of them the adapter picks.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/fx/Atmosphere.h"
#include "platform/fx/Camera.h"
#include "platform/fx/DirectionalLight.h"
#include "platform/fx/MeshBuilder.h"
#include "platform/fx/MeshRenderer.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/fx/PostProcessVolume.h"
#include "platform/fx/TextLabel3D.h"
#include "platform/render/SceneAdapter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace eng;

namespace {

// An engine with an empty scene; objects are made directly and read back through the adapter.
struct AdapterScene {
    Engine engine;
    SceneAdapter adapter;
    // One frame serves all the fills of a test, so values left from an earlier fill would show up
    // in a later one.
    FrameDesc frame;
    // Shared by the boxes, so a test can tell by comparing handles that the adapter passes the
    // mesh on without copying it.
    MeshHandle cube = std::make_shared<Mesh>(MeshBuilder::Box(Vec3(1.0f)));

    AdapterScene() {
        // The scene's builder does nothing, so loading the scene again brings no objects back. It
        // has to be registered before it is loaded by name.
        engine.RegisterScene("Test", [](Scene&) {});
        engine.LoadSceneNow("Test");
    }
    GameObject* Create(const std::string& name, GameObject* parent = nullptr) {
        return engine.ActiveScene().CreateObject(name, parent);
    }
    // Returns a reference to the shared frame, not a copy. A reference kept from one call shows
    // the new values after the next call, and references into its lists may no longer be valid
    // then.
    const FrameDesc& Fill() {
        adapter.Fill(engine, frame);
        return frame;
    }
    Camera* AddCamera(Vec3 position, Quat rotation) {
        GameObject* object = Create("Main Camera");
        // The tag, not the object's name, is what marks this as the main camera.
        object->tag = Camera::MAIN_CAMERA_TAG;
        object->localPosition = position;
        object->localRotation = rotation;
        return object->AddComponent<Camera>();
    }
    MeshRenderer* AddBox(const std::string& name, Vec4 color, GameObject* parent = nullptr) {
        // Each box gets a material of its own, so a test can change one box's alpha or emission
        // without touching the others.
        return Create(name, parent)->AddComponent<MeshRenderer>(cube, std::make_shared<Material>(name, color));
    }
    Canvas* AddCanvas(int sortingOrder) {
        Canvas* canvas = Create("Canvas")->AddComponent<Canvas>();
        canvas->sortingOrder = sortingOrder;
        return canvas;
    }
    // Anchors at the canvas's lower-left corner and a pivot in the middle make centre the
    // element's midpoint in canvas units, y up. A centre of (540, 1700) with size (800, 48) gives
    // a rect whose lower corner is (540 - 400, 1700 - 24) = (140, 1676).
    template <class T>
    T* AddElement(Canvas& canvas, const std::string& name, Vec2 centre, Vec2 size) {
        GameObject* object = Create(name, &canvas.Owner());
        object->AddComponent<RectTransform>()->SetLayout(RectLayout{Vec2(0.0f), Vec2(0.0f), Vec2(0.5f), centre, size});
        return object->AddComponent<T>();
    }
};

// For values that come out of layout arithmetic, where rounding makes exact equality too strict.
// The words in what tell which of several checks failed.
void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

}  // namespace

TEST(SceneAdapter, CameraComesFromTheMainCamera) {
    AdapterScene s;
    Camera* camera = s.AddCamera(Vec3(1.0f, 2.0f, -9.0f), Euler(10.0f, 0.0f, 0.0f));
    camera->fieldOfView = 42.0f;
    camera->nearClip = 0.5f;
    camera->farClip = 300.0f;
    const CameraDesc& seen = s.Fill().camera;
    EXPECT_EQ(seen.position, Vec3(1.0f, 2.0f, -9.0f));
    // Compared as the angle between the two turns, which leaves room for rounding.
    EXPECT_LT(Angle(seen.rotation, Euler(10.0f, 0.0f, 0.0f)), 1e-3f);
    EXPECT_FLOAT_EQ(seen.fieldOfView, 42.0f);
    EXPECT_FLOAT_EQ(seen.nearPlane, 0.5f);
    EXPECT_FLOAT_EQ(seen.farPlane, 300.0f);

    camera->fieldOfView = 75.0f;  // a zoom is seen on the next frame
    EXPECT_FLOAT_EQ(s.Fill().camera.fieldOfView, 75.0f);
    // Switches the whole object off, not just the component; the next fill must drop the values it
    // took before.
    camera->Owner().SetActive(false);
    EXPECT_FLOAT_EQ(s.Fill().camera.fieldOfView, CameraDesc{}.fieldOfView) << "no camera: the default view";
}

// The order of creation matters: an inactive light comes first and a brighter active one last.
// Taking the first light of any kind would give 5.0, taking the last or the brightest active one
// 3.0, and the right choice gives 0.8.
TEST(SceneAdapter, SunIsTheFirstActiveDirectionalLight) {
    AdapterScene s;
    EXPECT_FLOAT_EQ(s.Fill().light.intensity, 0.0f) << "no light, no sun";
    GameObject* off = s.Create("Off");
    off->AddComponent<DirectionalLight>()->intensity = 5.0f;
    off->SetActive(false);
    GameObject* sun = s.Create("Sun");
    sun->localRotation = Euler(50.0f, 30.0f, 0.0f);
    auto* light = sun->AddComponent<DirectionalLight>();
    light->intensity = 0.8f;
    light->color = Vec3(1.0f, 0.5f, 0.25f);
    light->ambientColor = Vec3(0.1f, 0.2f, 0.3f);
    s.Create("Second")->AddComponent<DirectionalLight>()->intensity = 3.0f;
    // Filled after all three lights exist; the fill at the top of the test saw none of them.
    const FrameDesc& frame = s.Fill();
    EXPECT_FLOAT_EQ(frame.light.intensity, 0.8f);
    EXPECT_EQ(frame.light.color, Vec3(1.0f, 0.5f, 0.25f));
    EXPECT_EQ(frame.ambient, Vec3(0.1f, 0.2f, 0.3f));
    EXPECT_LT(glm::length(frame.light.direction - sun->Forward()), 1e-5f) << "light travels along its object's +Z";
}

TEST(SceneAdapter, MeshesKeepTheirWorldPoseAndMaterial) {
    AdapterScene s;
    GameObject* parent = s.Create("Carrier");
    // The parent is moved and turned so that a model matrix built from the child's local values
    // alone would miss the expected place.
    parent->localPosition = Vec3(0.0f, 0.0f, 10.0f);
    parent->localRotation = Euler(0.0f, 90.0f, 0.0f);
    MeshRenderer* body = s.AddBox("Body", Vec4(0.8f, 0.1f, 0.1f, 1.0f), parent);
    body->Owner().localPosition = Vec3(0.0f, 1.0f, 0.0f);
    body->Owner().localScale = Vec3(2.0f);
    MeshRenderer* track = s.AddBox("Track", Vec4(0.2f, 0.2f, 0.2f, 0.5f));
    // Alpha comes from two places that multiply: 0.5 in the colour times 0.5 in this float gives
    // the 0.25 checked below.
    track->material->SetFloat(Material::ALPHA, 0.5f);
    MeshRenderer* glass = s.AddBox("Glass", Vec4(1.0f));
    // The colour stays at full alpha, so the flag alone has to make this mesh blend.
    glass->material->transparent = true;
    // Three ways for a box not to be drawn: its object is inactive, its renderer is disabled, or
    // it has no mesh. Six boxes are made and three remain.
    s.AddBox("Hidden", Vec4(1.0f))->Owner().SetActive(false);
    s.AddBox("Disabled", Vec4(1.0f))->SetEnabled(false);
    s.AddBox("Empty", Vec4(1.0f))->mesh = nullptr;

    const FrameDesc& frame = s.Fill();
    ASSERT_EQ(frame.meshes.size(), 3u) << "hidden, disabled and empty renderers are skipped";
    // The draws come in the order the boxes were made, which the indexes here rely on: Body,
    // Track, Glass.
    const MeshDraw& b = frame.meshes[0];
    EXPECT_EQ(b.mesh, s.cube) << "the mesh handle is passed through";
    // The local corner (0.5, 0.5, 0.5) doubles to (1, 1, 1), and the child's offset makes it (1,
    // 2, 1) in the parent's space before the parent's own turn and move. One corner therefore
    // tests scale, offset and parent together.
    Vec3 corner = Vec3(b.model * Vec4(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_LT(glm::length(corner - body->Owner().TransformPoint(Vec3(0.5f))), 1e-4f);
    EXPECT_EQ(b.color, Vec4(0.8f, 0.1f, 0.1f, 1.0f));
    EXPECT_FALSE(b.transparent);
    EXPECT_FLOAT_EQ(frame.meshes[1].color.w, 0.25f) << "colour alpha times _Alpha";
    EXPECT_TRUE(frame.meshes[1].transparent);
    EXPECT_FLOAT_EQ(frame.meshes[2].color.w, 1.0f);
    EXPECT_TRUE(frame.meshes[2].transparent) << "a material marked transparent blends even when opaque";
}

TEST(SceneAdapter, AGlowingMaterialLightsItsMeshes) {
    AdapterScene s;
    s.AddBox("Plain", Vec4(1.0f));
    s.AddBox("Lamp", Vec4(1.0f))->material->emission = Vec3(0.9f, 0.8f, 0.5f);
    const FrameDesc& frame = s.Fill();
    ASSERT_EQ(frame.meshes.size(), 2u);
    // The plain box shows that one material's glow does not spread to the next mesh.
    EXPECT_EQ(frame.meshes[0].emission, Vec3(0.0f));
    EXPECT_EQ(frame.meshes[1].emission, Vec3(0.9f, 0.8f, 0.5f));
}

// The sky and fog of the first active atmosphere; without one the renderer's own, also on a
// frame that had a scene's before.
TEST(SceneAdapter, SkyAndFogComeFromTheFirstActiveAtmosphere) {
    AdapterScene s;
    GameObject* off = s.Create("Off");
    // Made first and then hidden, so an adapter that skips the active check would take its red
    // zenith.
    off->AddComponent<Atmosphere>()->zenith = Vec3(1.0f, 0.0f, 0.0f);
    off->SetActive(false);
    auto* air = s.Create("Air")->AddComponent<Atmosphere>();
    air->zenith = Vec3(0.1f, 0.05f, 0.3f);
    air->horizon = Vec3(0.9f, 0.5f, 0.3f);
    air->ground = Vec3(0.3f, 0.2f, 0.2f);
    air->fogColor = Vec3(0.8f, 0.5f, 0.4f);
    air->fogStart = 40.0f;
    air->fogEnd = 300.0f;
    // Green at the horizon, unlike the first one, so the checks can tell which atmosphere was
    // read.
    s.Create("Second")->AddComponent<Atmosphere>()->horizon = Vec3(0.0f, 1.0f, 0.0f);

    const FrameDesc& frame = s.Fill();
    EXPECT_EQ(frame.sky.zenith, Vec3(0.1f, 0.05f, 0.3f));
    EXPECT_EQ(frame.sky.horizon, Vec3(0.9f, 0.5f, 0.3f));
    EXPECT_EQ(frame.sky.ground, Vec3(0.3f, 0.2f, 0.2f));
    EXPECT_TRUE(frame.fog.enabled);
    EXPECT_EQ(frame.fog.color, Vec3(0.8f, 0.5f, 0.4f));
    EXPECT_FLOAT_EQ(frame.fog.start, 40.0f);
    EXPECT_FLOAT_EQ(frame.fog.end, 300.0f);

    // From here the active atmospheres go one by one: first the second takes over, then none is
    // left and the defaults must return.
    air->Owner().SetActive(false);
    EXPECT_EQ(s.Fill().sky.horizon, Vec3(0.0f, 1.0f, 0.0f)) << "the next active one takes over";
    s.engine.ActiveScene().Find("Second")->SetActive(false);
    const FrameDesc& plain = s.Fill();
    EXPECT_EQ(plain.sky.horizon, SkyDesc{}.horizon) << "no atmosphere: the renderer's own sky";
    EXPECT_EQ(plain.fog.end, FogDesc{}.end);
    EXPECT_TRUE(plain.fog.enabled);
}

// Covers a running and a disabled particle system, and a label of each facing. The camera is
// pitched and turned so that a label facing it differs clearly from an unturned one.
TEST(SceneAdapter, ParticlesAndLabelsOfActiveObjectsAreDrawn) {
    AdapterScene s;
    Camera* camera = s.AddCamera(Vec3(0.0f, 3.0f, -10.0f), Euler(15.0f, 20.0f, 0.0f));
    auto* sparks = s.Create("Sparks")->AddComponent<ParticleSystem>();
    sparks->startColor = Vec4(1.0f, 0.5f, 0.0f, 1.0f);
    sparks->startSize = 0.3f;
    sparks->Emit(5);
    auto* idle = s.Create("Idle")->AddComponent<ParticleSystem>();
    // Emitted before the system is disabled, so it does hold particles. Counting them too would
    // give 12 draws instead of 5.
    idle->Emit(7);
    idle->SetEnabled(false);
    auto* facing = s.Create("x2")->AddComponent<TextLabel3D>("x2");
    facing->Owner().localPosition = Vec3(0.0f, 1.0f, 40.0f);
    auto* fixed = s.Create("x3")->AddComponent<TextLabel3D>("x3");
    fixed->facing = LabelFacing::Fixed;
    fixed->Owner().localRotation = Euler(0.0f, 45.0f, 0.0f);

    const FrameDesc& frame = s.Fill();
    ASSERT_EQ(frame.particles.size(), 5u);
    EXPECT_EQ(frame.particles[0].color, Vec4(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(frame.particles[0].size, 0.3f);
    EXPECT_EQ(frame.particles[0].position, sparks->Particles()[0].position);
    ASSERT_EQ(frame.labels.size(), 2u);
    EXPECT_EQ(frame.labels[0].text, "x2");
    // With w = 0 the matrix's translation drops out and what is left is the label's own X axis in
    // the world.
    Vec3 labelRight = Vec3(frame.labels[0].model * Vec4(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_LT(glm::length(labelRight - camera->Owner().Right()), 1e-4f) << "a facing label turns with the camera";
    // Column 3 of a glm matrix holds the translation, so turning to the camera must leave the
    // label where its object stands.
    EXPECT_EQ(Vec3(frame.labels[0].model[3]), Vec3(0.0f, 1.0f, 40.0f));
    Vec3 fixedRight = Vec3(frame.labels[1].model * Vec4(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_LT(glm::length(fixedRight - fixed->Owner().Right()), 1e-4f) << "a fixed label keeps its own turn";
}

TEST(SceneAdapter, PostValuesComeFromTheMainCamerasVolume) {
    AdapterScene s;
    auto other = PostProcessProfile::MakeStandard();
    other->Effect(PostProcessProfile::VIGNETTE).intensity = 0.9f;
    // This volume is older than the camera's, so the second half of the test shows that the
    // camera's volume wins by where it sits, not by its age.
    s.Create("Global")->AddComponent<PostProcessVolume>(other);
    EXPECT_FLOAT_EQ(s.Fill().post.intensities[POST_VIGNETTE], 0.9f) << "without a camera volume the first one counts";

    Camera* camera = s.AddCamera(Vec3(0.0f), Quat(1, 0, 0, 0));
    auto profile = PostProcessProfile::MakeStandard();
    profile->Effect(PostProcessProfile::CHROMATIC_ABERRATION).intensity = 0.5f;
    profile->Effect(PostProcessProfile::VIGNETTE).intensity = 0.3f;
    profile->Effect(PostProcessProfile::LENS_DISTORTION).intensity = -20.0f;
    profile->Effect(PostProcessProfile::COLOR_GRADING).intensity = 1.0f;
    // The intensity stays at 1.0 and just the switch is off, so the 0 expected below can come from
    // the switch alone.
    profile->Effect(PostProcessProfile::COLOR_GRADING).enabled = false;
    profile->vignetteColor = Vec3(0.6f, 0.0f, 0.0f);
    camera->Owner().AddComponent<PostProcessVolume>(profile);
    const PostDesc& post = s.Fill().post;
    EXPECT_FLOAT_EQ(post.intensities[POST_COLOR_GRADING], 0.0f) << "a disabled effect does nothing";
    EXPECT_FLOAT_EQ(post.intensities[POST_CHROMATIC_ABERRATION], 0.5f);
    EXPECT_FLOAT_EQ(post.intensities[POST_VIGNETTE], 0.3f);
    // The sign has to survive, as distortion takes values on both sides of zero.
    EXPECT_FLOAT_EQ(post.intensities[POST_LENS_DISTORTION], -20.0f);
    EXPECT_EQ(post.vignetteColor, Vec3(0.6f, 0.0f, 0.0f));
}

TEST(SceneAdapter, ImagesBecomeQuadsWithTheirCanvasRectColourAndFill) {
    AdapterScene s;
    Canvas* canvas = s.AddCanvas(0);
    auto* bar = s.AddElement<Image>(*canvas, "Bar", Vec2(540.0f, 1700.0f), Vec2(800.0f, 48.0f));
    bar->sprite.name = "progress_fill";
    bar->SetColor(Vec4(0.2f, 0.9f, 1.0f, 0.8f));
    // Below 1, so the adapter has to pass on a fill method as well as the amount. The third image
    // never sets an amount and is drawn whole.
    bar->SetFillAmount(0.55f);
    auto* dial = s.AddElement<Image>(*canvas, "Dial", Vec2(300.0f, 300.0f), Vec2(200.0f, 200.0f));
    dial->fillMethod = FillMethod::Radial;
    dial->SetFillAmount(0.25f);
    s.AddElement<Image>(*canvas, "Full", Vec2(100.0f, 100.0f), Vec2(50.0f, 50.0f));
    // The group sits on the bar's own object, so its alpha multiplies the image's: 0.8 x 0.5 =
    // 0.4.
    bar->Owner().AddComponent<CanvasGroup>()->SetAlpha(0.5f);

    const FrameDesc& frame = s.Fill();
    ASSERT_EQ(frame.hud.size(), 3u);
    const auto& quad = std::get<HudQuad>(frame.hud[0]);
    ExpectNear(quad.rect.min, Vec2(140.0f, 1676.0f), "rect corner");
    ExpectNear(quad.rect.size, Vec2(800.0f, 48.0f), "rect size");
    EXPECT_EQ(quad.picture, "progress_fill");
    EXPECT_FLOAT_EQ(quad.color.w, 0.4f) << "image alpha times group alpha";
    EXPECT_FLOAT_EQ(quad.fill, 0.55f);
    EXPECT_EQ(quad.fillMethod, HudFill::Horizontal);
    EXPECT_EQ(std::get<HudQuad>(frame.hud[1]).fillMethod, HudFill::Radial360);
    EXPECT_EQ(std::get<HudQuad>(frame.hud[2]).fillMethod, HudFill::None) << "a full image is drawn whole";
    EXPECT_EQ(frame.canvasReference, Vec2(1080.0f, 1920.0f));
}

TEST(SceneAdapter, TurnedAndScaledElementsKeepTheirShape) {
    AdapterScene s;
    Canvas* canvas = s.AddCanvas(0);
    auto* needle = s.AddElement<Image>(*canvas, "Needle", Vec2(540.0f, 600.0f), Vec2(40.0f, 300.0f));
    // The layout has put the element's position at (540, 600). With this pivot the rect lies
    // around that point from (520, 570), so the needle turns near its lower end instead of its
    // middle.
    needle->GetComponent<RectTransform>()->SetPivot(Vec2(0.5f, 0.1f));
    needle->Owner().localRotation = Euler(0.0f, 0.0f, -30.0f);
    auto* caption = s.AddElement<Text>(*canvas, "Caption", Vec2(540.0f, 900.0f), Vec2(400.0f, 100.0f));
    caption->fontSize = 60.0f;
    // Scale enlarges the rect and the font alike: 400 x 100 becomes 600 x 150, and size 60 becomes
    // 90.
    caption->Owner().localScale = Vec3(1.5f);

    const FrameDesc& frame = s.Fill();
    const auto& quad = std::get<HudQuad>(frame.hud[0]);
    EXPECT_NEAR(quad.rotation, -30.0f, 1e-3f);
    ExpectNear(quad.pivot, Vec2(0.5f, 0.1f), "pivot");
    ExpectNear(quad.rect.size, Vec2(40.0f, 300.0f), "a turn keeps the size");
    // Adding the pivot's share of the size to the lower corner gives back the point it turns
    // about: 570 + 0.1 x 300 = 600.
    ExpectNear(quad.rect.min + quad.pivot * quad.rect.size, Vec2(540.0f, 600.0f), "turns about the element's position");
    const auto& text = std::get<HudText>(frame.hud[1]);
    ExpectNear(text.rect.size, Vec2(600.0f, 150.0f), "scaled rect");
    EXPECT_FLOAT_EQ(text.fontSize, 90.0f) << "the font grows with the element";
}

TEST(SceneAdapter, TextsKeepTheirWordsAlignmentAndGroupAlpha) {
    AdapterScene s;
    Canvas* canvas = s.AddCanvas(0);
    // The group is on the canvas, not on the text, so this alpha has to come down to the child.
    canvas->Owner().AddComponent<CanvasGroup>()->SetAlpha(0.25f);
    auto* money = s.AddElement<Text>(*canvas, "Money", Vec2(200.0f, 1800.0f), Vec2(300.0f, 80.0f));
    money->text = "1.5K";
    money->bold = true;
    money->horizontalAlignment = HorizontalAlignment::Right;
    money->verticalAlignment = VerticalAlignment::Top;
    const auto& text = std::get<HudText>(s.Fill().hud.at(0));
    EXPECT_EQ(text.text, "1.5K");
    EXPECT_TRUE(text.bold);
    EXPECT_EQ(text.align, TextAlign::Right);
    EXPECT_EQ(text.valign, TextVAlign::Top);
    EXPECT_FLOAT_EQ(text.color.w, 0.25f);
    // The test sets no size, so this is the one a Text starts with.
    EXPECT_FLOAT_EQ(text.fontSize, 40.0f);
}

TEST(SceneAdapter, CanvasesDrawInSortingOrderEachBackToFront) {
    AdapterScene s;
    // Made before the base canvas but sorted above it, so drawing in order of creation would put
    // the toast first and fail.
    Canvas* top = s.AddCanvas(5);
    Canvas* base = s.AddCanvas(0);
    s.AddElement<Image>(*top, "Toast", Vec2(540.0f), Vec2(100.0f))->sprite.name = "toast";
    s.AddElement<Image>(*base, "Back", Vec2(540.0f), Vec2(100.0f))->sprite.name = "back";
    s.AddElement<Image>(*base, "Front", Vec2(540.0f), Vec2(100.0f))->sprite.name = "front";
    Image* hidden = s.AddElement<Image>(*base, "Hidden", Vec2(540.0f), Vec2(100.0f));
    hidden->Owner().SetActive(false);
    s.AddElement<Image>(*base, "Off", Vec2(540.0f), Vec2(100.0f))->SetEnabled(false);

    std::vector<std::string> names;
    // std::get throws for a HUD entry that is not a quad, so this loop also demands that the
    // images arrive as quads.
    for (const HudDraw& draw : s.Fill().hud) names.push_back(std::get<HudQuad>(draw).picture);
    EXPECT_EQ(names, (std::vector<std::string>{"back", "front", "toast"}));
    top->SetEnabled(false);
    EXPECT_EQ(s.Fill().hud.size(), 2u) << "a disabled canvas draws nothing";
}

TEST(SceneAdapter, ObjectsKeptAcrossLoadsAreDrawnToo) {
    AdapterScene s;
    MeshRenderer* kept = s.AddBox("Kept", Vec4(1.0f));
    // Moves the box out of the scene's lifetime. The fill before the load must still count it
    // beside the scene's own box, which makes two.
    s.engine.DontDestroyOnLoad(&kept->Owner());
    s.AddBox("Scene", Vec4(1.0f));
    EXPECT_EQ(s.Fill().meshes.size(), 2u);
    // Loads the same empty scene again, so whatever is still drawn afterwards must have outlived
    // the first one.
    s.engine.LoadSceneNow("Test");
    EXPECT_EQ(s.Fill().meshes.size(), 1u) << "the scene's own box went with its scene";
}
