#include <gtest/gtest.h>

#include "RenderSupport.h"
#include "platform/render/MeshCache.h"

using namespace eng;
using rendertest::Mean;

namespace {

Mat4 At(Vec3 position, Vec3 scale = Vec3(1.0f)) { return TRS(position, Quat(1, 0, 0, 0), scale); }

// The mean colour of the square of pixels round where a world point lands.
Vec4 SeenAt(const PixelImage& image, const FrameDesc& frame, Vec3 world, int half) {
    const glm::ivec2 px = rendertest::OnScreen(frame, world, rendertest::kPortrait);
    return Mean(image, px.x - half, px.y - half, px.x + half, px.y + half);
}

// A flat strip facing up at height y, from x0 to x1 in rows 0.5 m apart, 1 m deep from z = -3.
MeshHandle GroundStrip(float x0, float x1, float y) {
    auto made = std::make_shared<Mesh>();
    for (float x = x0; x <= x1; x += 0.5f) {
        for (float z : {-3.0f, -2.0f}) {
            made->positions.emplace_back(x, y, z);
            made->normals.emplace_back(0.0f, 1.0f, 0.0f);
        }
    }
    for (uint32_t a0 = 0; a0 + 3 < made->positions.size(); a0 += 2)
        made->indices.insert(made->indices.end(), {a0, a0 + 1, a0 + 2, a0 + 2, a0 + 1, a0 + 3});
    return made;
}

}  // namespace

// The copies of one mesh cost one draw call together, each in its own place and colour; a
// mirrored copy faces the other way and is drawn in a call of its own.
TEST(MeshBatch, CopiesOfOneMeshAreDrawnTogetherEachInItsOwnPlaceAndColour) {
    REQUIRE_GPU(gpu);
    rendertest::BoxFixture scene;
    rendertest::DrawPortrait(*gpu.renderer, scene.frame);
    const int drawn = gpu.renderer->Stats().drawCalls, triangles = gpu.renderer->Stats().triangles;
    scene.frame.meshes.push_back({scene.marker, At(Vec3(-2.2f, 0.0f, 0.0f)), Vec4(0.1f, 0.2f, 0.9f, 1.0f)});
    scene.frame.meshes.push_back({scene.marker, At(Vec3(0.0f, 1.8f, 0.0f)), Vec4(0.6f, 0.1f, 0.95f, 1.0f)});
    const PixelImage image = rendertest::DrawPortrait(*gpu.renderer, scene.frame);
    EXPECT_EQ(gpu.renderer->Stats().drawCalls, drawn) << "three copies of the marker in one call";
    EXPECT_EQ(gpu.renderer->Stats().triangles, triangles + 2 * 12);

    // Each copy shows its own colour: its strongest and weakest channels, unlike the red box's.
    struct Seen {
        Vec3 at;
        int strongest, weakest;
    };
    const Seen copies[] = {{{2.2f, 0.0f, -0.4f}, 1, 0}, {{-2.2f, 0.0f, -0.4f}, 2, 0}, {{0.0f, 1.8f, -0.4f}, 2, 1}};
    for (const Seen& copy : copies) {
        const Vec4 c = SeenAt(image, scene.frame, copy.at, 3);
        const int third = 3 - copy.strongest - copy.weakest;
        EXPECT_GT(c[copy.strongest], c[third]) << "copy at " << copy.at.x << ", " << copy.at.y;
        EXPECT_GT(c[third], c[copy.weakest]) << "copy at " << copy.at.x << ", " << copy.at.y;
    }

    scene.frame.meshes.push_back({scene.marker, At(Vec3(-2.2f, 1.8f, 0.0f)), Vec4(0.9f, 0.2f, 0.8f, 1.0f)});
    const PixelImage upright = rendertest::DrawPortrait(*gpu.renderer, scene.frame);
    scene.frame.meshes.back().model = At(Vec3(-2.2f, 1.8f, 0.0f), Vec3(-1.0f, 1.0f, 1.0f));
    const PixelImage mirrored = rendertest::DrawPortrait(*gpu.renderer, scene.frame);
    EXPECT_EQ(gpu.renderer->Stats().drawCalls, drawn + 1) << "the mirrored copy in a call of its own";
    // A cube mirrored about its own centre is the same cube, seen from outside.
    const Vec3 mirroredAt(-2.2f, 1.8f, 0.0f);
    const Vec4 a = SeenAt(upright, scene.frame, mirroredAt, 12), b = SeenAt(mirrored, scene.frame, mirroredAt, 12);
    EXPECT_GT(a.x, 0.3f) << "the copy is in view";
    for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(a[channel], b[channel], 0.01f);
}

// A long mesh's pieces that lie out of view are not drawn, and the picture is the one its
// part in view alone gives, to the bit.
TEST(MeshBatch, PiecesOfALongMeshOutOfViewAreLeftOutAndThePictureStaysTheSame) {
    REQUIRE_GPU(gpu);
    rendertest::BoxFixture scene;
    const PixelImage without = rendertest::DrawPortrait(*gpu.renderer, scene.frame);
    scene.frame.meshes.push_back({GroundStrip(-40.0f, 40.0f, -1.0f), Mat4(1.0f), Vec4(0.8f, 0.8f, 0.8f, 1.0f)});
    const PixelImage shortStrip = rendertest::DrawPortrait(*gpu.renderer, scene.frame);
    EXPECT_NE(shortStrip.rgba, without.rgba) << "the strip is in view";

    const MeshHandle long_ = GroundStrip(-40.0f, 3000.0f, -1.0f);
    scene.frame.meshes.back().mesh = long_;
    const PixelImage longStrip = rendertest::DrawPortrait(*gpu.renderer, scene.frame);
    const RenderStats& stats = gpu.renderer->Stats();
    EXPECT_GT(stats.culledPieces, 0);
    EXPECT_LT(stats.triangles, static_cast<int>(long_->indices.size() / 3) / 4) << "most of the strip is left out";
    EXPECT_TRUE(longStrip.rgba == shortStrip.rgba);
}

// Every index of a long mesh is in exactly one piece, in order, and each piece's sphere holds
// every vertex of its triangles.
TEST(MeshBatch, PiecesCoverTheMeshAndTheirSpheresHoldTheirTriangles) {
    REQUIRE_GPU(gpu);
    const MeshHandle strip = GroundStrip(0.0f, 1200.0f, 0.0f);
    MeshCache cache;
    const MeshCache::GpuMesh* uploaded = cache.Get(strip, 1);
    ASSERT_NE(uploaded, nullptr);
    ASSERT_GT(uploaded->pieces.size(), 2u);
    int next = 0;
    for (const MeshCache::Piece& piece : uploaded->pieces) {
        EXPECT_EQ(piece.firstIndex, next);
        EXPECT_EQ(piece.indexCount % 3, 0);
        for (int i = piece.firstIndex; i < piece.firstIndex + piece.indexCount; ++i)
            EXPECT_LE(glm::length(strip->positions[strip->indices[static_cast<size_t>(i)]] - piece.center),
                      piece.radius * 1.0001f);
        next += piece.indexCount;
    }
    EXPECT_EQ(next, static_cast<int>(strip->indices.size()));
    EXPECT_TRUE(cache.Get(rendertest::Box(Vec3(1.0f)), 1)->pieces.empty()) << "a small mesh is one piece";
}
