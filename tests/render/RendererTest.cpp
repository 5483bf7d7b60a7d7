/*
 * Draws hand-built frame descriptions straight through the renderer, with no engine or scene, and
 * judges the pixels that come back. The drawing tests start from the box fixture, change something
 * in its frame and draw with the renderer that gpu holds, several of them twice or more, so that a
 * later picture can be set against an earlier one. Where a point of the world matters, OnScreen
 * projects it through the frame's camera to find the pixels to read. The two shader tests build
 * programs and draw nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "RenderSupport.h"
#include "platform/core/Log.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/Shaders.h"

using namespace eng;
using rendertest::Luma;
using rendertest::Mean;
using rendertest::OnScreen;

// A source that fails does not end the loop, so one run prints the log of every broken shader.
TEST(Renderer, EveryShaderCompilesAsGlslEs300) {
    REQUIRE_GPU(gpu);
    for (const ShaderSource& source : ShaderSources()) {
        ShaderProgram program;
        std::string log;
        EXPECT_TRUE(program.Build(source.name, source.vertex, source.fragment, &log)) << log;
    }
}

// Two ways to go beyond ES 3.0: a newer #version line, and a binding layout qualifier, which GLSL
// ES has from 3.10 on, under a 3.00 header. Both use the same plain vertex shader, so the fragment
// source is what gets refused.
TEST(Renderer, ShaderAboveEs30IsRefusedWithItsLog) {
    REQUIRE_GPU(gpu);
    const char* vs = "#version 300 es\nvoid main() { gl_Position = vec4(0.0); }\n";
    const char* newer = "#version 310 es\nprecision mediump float;\nout vec4 o;\nvoid main() { o = vec4(1.0); }\n";
    const char* es31Feature =
        "#version 300 es\nprecision mediump float;\nlayout(binding = 0) uniform sampler2D t;\nout vec4 o;\n"
        "void main() { o = texture(t, vec2(0.0)); }\n";
    ShaderProgram program;
    std::string log;
    EXPECT_FALSE(program.Build("newer", vs, newer, &log));
    // The log has to name the version that is accepted, not just report a refusal.
    EXPECT_NE(log.find("#version 300 es"), std::string::npos) << log;
    // The same program object and log serve again after a failed Build, and the message must carry
    // the name given this time and the stage that failed.
    EXPECT_FALSE(program.Build("binding", vs, es31Feature, &log));
    EXPECT_NE(log.find("binding fragment shader failed to compile"), std::string::npos) << log;
}

TEST(Renderer, LitBoxSkyAndHudShowWhereExpected) {
    REQUIRE_GPU(gpu);
    rendertest::BoxFixture scene;
    HudQuad green;
    // On the 540 x 960 window this rect covers columns 20 to 170 and rows 30 to 110 from the top.
    // The patch read below, columns 30 to 160 and rows 35 to 100, keeps clear of its edges.
    green.rect = {Vec2(40.0f, 1700.0f), Vec2(300.0f, 160.0f)};
    green.picture = "white";
    green.color = Vec4(0.1f, 0.9f, 0.2f, 1.0f);
    scene.frame.hud.push_back(green);
    HudQuad panel;
    panel.rect = {Vec2(140.0f, 80.0f), Vec2(800.0f, 200.0f)};
    panel.picture = "panel";
    scene.frame.hud.push_back(panel);
    HudText text;
    text.rect = panel.rect;
    text.text = "SPEED 188";
    text.fontSize = 110.0f;
    text.bold = true;
    // Pushed after the panel with the same rect, since later HUD entries draw over earlier ones;
    // the other way round the panel would cover the words.
    scene.frame.hud.push_back(text);
    PixelImage image = rendertest::DrawPortrait(*gpu.renderer, scene.frame);
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);

    glm::ivec2 front = OnScreen(scene.frame, Vec3(0.0f, 0.0f, -1.0f), {540, 960});
    // A mean over 20 x 20 pixels around the projected point, so no single pixel decides the
    // result.
    Vec4 face = Mean(image, front.x - 10, front.y - 10, front.x + 10, front.y + 10);
    EXPECT_GT(face.x, face.y + 0.3f) << "the front face is the material red";
    EXPECT_GT(face.x, 0.45f) << "and lit, since it faces the light";

    glm::ivec2 marker = OnScreen(scene.frame, Vec3(2.2f, 0.0f, -0.41f), {540, 960});
    EXPECT_GT(marker.x, front.x) << "world +X is to the right of the screen";
    Vec4 green3d = Mean(image, marker.x - 4, marker.y - 4, marker.x + 4, marker.y + 4);
    EXPECT_GT(green3d.y, green3d.x + 0.3f);

    Vec4 sky = Mean(image, 200, 40, 340, 80);
    EXPECT_GT(sky.z, sky.x) << "the sky is blue above the horizon";

    // Canvas 1080 x 1920 on a 540 x 960 window is half scale, Y up.
    Vec4 hudGreen = Mean(image, 30, 960 - 925, 160, 960 - 860);
    EXPECT_NEAR(hudGreen.y, 0.9f, 0.03f);
    EXPECT_NEAR(hudGreen.x, 0.1f, 0.03f);
    // The panel covers columns 70 to 470 and rows 820 to 920, and the area counted lies inside it:
    // 340 x 85 = 28900 pixels, of which more than 800 must be bright.
    int bright = 0;
    for (int y = 960 - 135; y < 960 - 50; ++y)
        for (int x = 100; x < 440; ++x) bright += Luma(image.At(x, y)) > 0.8f;
    EXPECT_GT(bright, 800) << "the white text shows on the dark panel";
    // Ten columns that start 5 pixels inside the panel's left edge at 70.
    Vec4 panelGap = Mean(image, 75, 960 - 135, 85, 960 - 50);
    EXPECT_LT(Luma(panelGap), 0.35f) << "the panel is dark away from its text";

    std::string error;
    auto path = std::filesystem::path(SHIFTLINE_BINARY).parent_path() / "render_box.png";
    EXPECT_TRUE(gpu.renderer->Screenshot(path.string(), &error)) << error;
}

TEST(Renderer, VignetteDarkensTheCornersOnly) {
    REQUIRE_GPU(gpu);
    rendertest::BoxFixture scene;
    PixelImage plain = rendertest::DrawPortrait(*gpu.renderer, scene.frame);
    scene.frame.post.intensities[POST_VIGNETTE] = 0.5f;
    PixelImage vignette = rendertest::DrawPortrait(*gpu.renderer, scene.frame);
    float cornerBefore = Luma(Mean(plain, 0, 0, 30, 30)), cornerAfter = Luma(Mean(vignette, 0, 0, 30, 30));
    EXPECT_LT(cornerAfter, cornerBefore * 0.6f);
    // The 40 x 40 pixels around the picture's middle at (270, 480).
    float centerBefore = Luma(Mean(plain, 250, 460, 290, 500)), centerAfter = Luma(Mean(vignette, 250, 460, 290, 500));
    EXPECT_NEAR(centerAfter, centerBefore, 0.01f);
}

TEST(Renderer, ZeroIntensitiesLeaveThePictureAsDrawn) {
    REQUIRE_GPU(gpu);
    rendertest::BoxFixture scene;
    PixelImage first = rendertest::DrawPortrait(*gpu.renderer, scene.frame);
    // Drawn between the two plain frames, so that anything the effects left behind in the renderer
    // would show in the third picture.
    scene.frame.post.intensities = {1.0f, 1.0f, 1.0f, 60.0f};
    PixelImage busy = rendertest::DrawPortrait(*gpu.renderer, scene.frame);
    scene.frame.post.intensities = {};
    PixelImage again = rendertest::DrawPortrait(*gpu.renderer, scene.frame);
    // Without this check the equality below would also hold if the effects never drew at all.
    EXPECT_NE(first.rgba, busy.rgba);
    EXPECT_EQ(first.rgba, again.rgba);
}

TEST(Renderer, TransparentMeshBlendsOverWhatIsBehindIt) {
    REQUIRE_GPU(gpu);
    rendertest::BoxFixture scene;
    MeshHandle pane = rendertest::Box(Vec3(0.5f, 0.5f, 0.05f));
    // The pane stands at z = -2, in front of the box's front face at z = -1, so both cover the
    // point that is read.
    Mat4 place = TRS(Vec3(0.0f, 0.0f, -2.0f), Quat(1, 0, 0, 0), Vec3(1.0f));
    scene.frame.meshes.push_back({pane, place, Vec4(0.1f, 0.2f, 1.0f, 0.5f), true});
    PixelImage image = rendertest::DrawPortrait(*gpu.renderer, scene.frame);
    glm::ivec2 at = OnScreen(scene.frame, Vec3(0.0f, 0.0f, -2.05f), {540, 960});
    Vec4 seen = Mean(image, at.x - 4, at.y - 4, at.x + 4, at.y + 4);
    EXPECT_GT(seen.z, 0.3f) << "the blue pane is drawn";
    // The pane's own red is just 0.1 at half alpha, too little to reach this bound without the box
    // behind it.
    EXPECT_GT(seen.x, 0.25f) << "and the red box still shows through it";
}

// Meshes wholly out of view are left out of the draws, and the picture is the same to the bit.
TEST(Renderer, MeshesOutOfViewAreNotDrawnAndThePictureStaysTheSame) {
    REQUIRE_GPU(gpu);
    rendertest::BoxFixture scene;
    const PixelImage alone = rendertest::DrawPortrait(*gpu.renderer, scene.frame);
    // Read before the next draw, because the test compares the counts of one draw with those of
    // another.
    const int drawn = gpu.renderer->Stats().drawCalls;
    EXPECT_EQ(gpu.renderer->Stats().culled, 0);
    const Vec3 outside[] = {{0.0f, 0.0f, -500.0f}, {300.0f, 0.0f, 20.0f}, {0.0f, 400.0f, 20.0f}};
    for (const Vec3& at : outside) {
        Mat4 model = glm::translate(Mat4(1.0f), at);
        scene.frame.meshes.push_back({scene.box, model, Vec4(1.0f, 1.0f, 1.0f, 1.0f)});
        // Each place gets an opaque mesh and a transparent one at three times the size, so both
        // kinds are tested: 3 places x 2 meshes = the 6 culled below.
        scene.frame.meshes.push_back({scene.box, glm::scale(model, Vec3(3.0f)), Vec4(1.0f, 1.0f, 1.0f, 0.5f), true});
    }
    const PixelImage withOthers = rendertest::DrawPortrait(*gpu.renderer, scene.frame);
    EXPECT_EQ(gpu.renderer->Stats().culled, 6);
    EXPECT_EQ(gpu.renderer->Stats().drawCalls, drawn);
    EXPECT_TRUE(withOthers.rgba == alone.rgba);
}

TEST(Renderer, BrokenMeshIsSkippedWithALogLine) {
    REQUIRE_GPU(gpu);
    rendertest::BoxFixture scene;
    // A copy of the mesh, so the bad index stays out of the mesh the helper returned.
    auto broken = std::make_shared<Mesh>(*rendertest::Box(Vec3(1.0f)));
    broken->indices.back() = 9999;
    scene.frame.meshes.push_back({broken, Mat4(1.0f), Vec4(1.0f)});
    LogSink::StartCapture();
    rendertest::DrawPortrait(*gpu.renderer, scene.frame);
    std::vector<std::string> lines = LogSink::TakeCapture();
    // An assert, because the next line reads the first entry and an empty list would have none.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "renderer: mesh skipped: index out of range");
}

TEST(Renderer, MeshReuploadsWhenItsVersionChanges) {
    REQUIRE_GPU(gpu);
    rendertest::BoxFixture scene;
    // The test edits this copy in place and leaves the fixture's own mesh alone.
    auto box = std::make_shared<Mesh>(*scene.box);
    scene.frame.meshes[0].mesh = box;
    PixelImage before = rendertest::DrawPortrait(*gpu.renderer, scene.frame);
    for (Vec3& p : box->positions) p *= 0.5f;
    // The handle stays the same across both draws, so the new version number is what marks the
    // positions as changed.
    ++box->version;
    PixelImage after = rendertest::DrawPortrait(*gpu.renderer, scene.frame);
    // A point 0.8 left of the middle of the front face: the full box covers it, while the halved
    // one reaches just half as far out.
    glm::ivec2 edge = OnScreen(scene.frame, Vec3(-0.8f, 0.0f, -1.0f), {540, 960});
    auto redness = [&](const PixelImage& image) {
        Vec4 c = image.At(edge.x, edge.y);
        return c.x - c.y;
    };
    EXPECT_GT(redness(before), 0.3f);
    EXPECT_LT(redness(after), 0.1f) << "the smaller box no longer covers that point";
}
