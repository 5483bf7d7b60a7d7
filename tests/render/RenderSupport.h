#pragma once
#include <memory>
#include <string>

#include "SkipOrFail.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

namespace rendertest {

// One offscreen ES 3.0 window and renderer for the whole test program. They are never torn
// down: unloading the GL driver at exit trips the leak checker on the driver's own memory.
struct Gpu {
    eng::Window* window = nullptr;
    eng::Renderer* renderer = nullptr;
    std::string problem;
};
Gpu& SharedGpu();

// A box of half extents half, wound clockwise seen from outside like every mesh of ours.
eng::MeshHandle Box(eng::Vec3 half);

// Mean colour of the pixels in [x0, x1) x [y0, y1), rows from the top.
eng::Vec4 Mean(const eng::PixelImage& image, int x0, int y0, int x1, int y1);
float Luma(eng::Vec4 c);

// A lit box with a small marker cube on its +X side, under a blue sky.
eng::FrameDesc BoxScene(const eng::MeshHandle& box, const eng::MeshHandle& marker);

// The box scene with its meshes at hand, for tests that add to it or move its parts.
struct BoxFixture {
    eng::MeshHandle box = Box(eng::Vec3(1.0f));
    eng::MeshHandle marker = Box(eng::Vec3(0.4f));
    eng::FrameDesc frame = BoxScene(box, marker);
};

// The size the box scene's tests draw at: a phone held upright.
inline constexpr glm::ivec2 kPortrait{540, 960};

// The frame drawn at kPortrait and read back.
eng::PixelImage DrawPortrait(eng::Renderer& renderer, const eng::FrameDesc& frame);

// Where a world point lands on a read-back picture of this size (rows from the top).
glm::ivec2 OnScreen(const eng::FrameDesc& frame, eng::Vec3 world, glm::ivec2 size);

}  // namespace rendertest

// Skips the test cleanly where no ES 3.0 context can be had. The shared context is made current
// again, since a window-service test of the same program may have made its own.
#define REQUIRE_GPU(gpu)                                                      \
    auto& gpu = rendertest::SharedGpu();                                      \
    if (!gpu.renderer) SKIP_OR_FAIL() << "no OpenGL ES 3.0: " << gpu.problem; \
    gpu.window->MakeCurrent()
