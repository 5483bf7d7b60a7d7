#include <gtest/gtest.h>

#include <future>

#include "RenderSupport.h"

using namespace eng;
using rendertest::DrawPortrait;
using rendertest::Luma;
using rendertest::Mean;

namespace {

// The lit box with a caption on a plain panel: only pictures every atlas has.
struct CaptionedBox : rendertest::BoxFixture {
    CaptionedBox() {
        HudQuad panel;
        panel.rect = {Vec2(140.0f, 80.0f), Vec2(800.0f, 200.0f)};
        panel.picture = "white";
        panel.color = Vec4(0.1f, 0.1f, 0.15f, 1.0f);
        frame.hud.push_back(panel);
        HudText text;
        text.rect = panel.rect;
        text.text = "SPEED 188";
        text.fontSize = 110.0f;
        text.bold = true;
        frame.hud.push_back(text);
    }
};

int BrightCaptionPixels(const PixelImage& image) {
    int bright = 0;
    for (int y = 960 - 135; y < 960 - 50; ++y)
        for (int x = 100; x < 440; ++x) bright += Luma(image.At(x, y)) > 0.8f;
    return bright;
}

}  // namespace

// The window's start reads the fonts and the atlas on another thread while the GL context
// starts: what that thread makes must draw as a renderer's own assets do.
TEST(RendererStart, AssetsBuiltOnAnotherThreadDrawTheSameFrame) {
    REQUIRE_GPU(gpu);
    const CaptionedBox scene;
    std::string error;
    auto own = Renderer::Create({}, &error);
    ASSERT_NE(own, nullptr) << error;
    const PixelImage expected = DrawPortrait(*own, scene.frame);

    auto built = std::async(std::launch::async, [&error] { return Renderer::BuildAssets({}, &error); });
    auto threaded = Renderer::Create({}, built.get(), &error);
    ASSERT_NE(threaded, nullptr) << error;
    EXPECT_TRUE(threaded->Assets().Atlas().Empty()) << "the atlas's pixels go once it is on the GPU";
    EXPECT_TRUE(threaded->Assets().AtlasLevels().empty()) << "and so do its smaller levels";
    const PixelImage image = DrawPortrait(*threaded, scene.frame);
    EXPECT_GT(BrightCaptionPixels(image), 800) << "the caption's glyphs come from the thread's atlas";
    EXPECT_EQ(image.rgba, expected.rgba);
}

TEST(RendererStart, NoAssetsNoRenderer) {
    REQUIRE_GPU(gpu);
    std::string error = "the font is missing";
    EXPECT_EQ(Renderer::Create({}, nullptr, &error), nullptr);
    EXPECT_EQ(error, "the font is missing") << "the reason the assets failed stays the reason";
}

// The plain frame shown while the renderer gets ready leaves nothing behind for it: the next
// drawn frame is the one it would have been.
TEST(RendererStart, LoadingFrameLeavesTheNextFrameAsItWouldBe) {
    REQUIRE_GPU(gpu);
    const CaptionedBox scene;
    const PixelImage before = DrawPortrait(*gpu.renderer, scene.frame);
    gpu.window->PresentPlain(glm::vec3(1.0f, 0.0f, 0.0f));
    const PixelImage after = DrawPortrait(*gpu.renderer, scene.frame);
    EXPECT_EQ(after.rgba, before.rgba);
    const Vec4 sky = Mean(after, 200, 40, 340, 80);
    EXPECT_GT(sky.z, sky.x) << "the sky stays blue, not the loading frame's red";
}
