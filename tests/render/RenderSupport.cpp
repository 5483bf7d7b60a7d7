/*
 * Gives render tests one process-wide offscreen renderer, a small scene to draw with it and ways
 * to measure the picture. A frame from BoxScene goes through DrawPortrait to pixels, which Mean
 * and Luma reduce to numbers. OnScreen finds where in them a world point should lie.
 */
#include "RenderSupport.h"

#include <cstdlib>

#include "art/GameArt.h"
#include "platform/render/SceneView.h"

namespace rendertest {

using namespace eng;

// Built on the first call and kept, failure included: later calls return the same null renderer
// and problem text without trying again.
Gpu& SharedGpu() {
    static Gpu* gpu = [] {
        // Render tests never need a display: SDL's offscreen driver over Mesa, limited to ES 3.0
        // so a shader that needs more fails here as it would on a phone.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // Both variables must be set before the window opens; the final 0 keeps a value already
        // set in the environment.
        setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 0);
        auto* made = new Gpu();
        WindowOptions options;
        options.hidden = true;
        options.vsync = false;
        made->window = Window::Open(options, &made->problem).release();
        // Skipped without a window, so problem still holds the window's error.
        if (made->window) made->renderer = Renderer::Create({.art = art::GameArt()}, &made->problem).release();
        return made;
    }();
    return *gpu;
}

MeshHandle Box(Vec3 half) {
    auto made = std::make_shared<Mesh>();
    Mesh& mesh = *made;
    const Vec3 NORMALS[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (Vec3 n : NORMALS) {
        // Any axis not parallel to n will do; a parallel one would make the cross product zero.
        Vec3 u = std::abs(n.y) > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
        Vec3 v = glm::cross(n, u);
        auto base = static_cast<uint32_t>(mesh.positions.size());
        // Each face gets its own four corners, 24 in all, so normals stay flat at the edges.
        for (Vec2 c : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            mesh.positions.push_back((n + u * c.x + v * c.y) * half);
            mesh.normals.push_back(n);
        }
        // Picks the index order whose cross product points outward along n, given positive
        // extents.
        bool frontFacing = glm::dot(glm::cross(mesh.positions[base + 1] - mesh.positions[base],
                                               mesh.positions[base + 2] - mesh.positions[base]),
                                    n) > 0.0f;
        static constexpr uint32_t FRONT[] = {0, 1, 2, 0, 2, 3}, FLIPPED[] = {0, 2, 1, 0, 3, 2};
        for (uint32_t i : frontFacing ? FRONT : FLIPPED) mesh.indices.push_back(base + i);
    }
    return made;
}

Vec4 Mean(const PixelImage& image, int x0, int y0, int x1, int y1) {
    Vec4 sum(0.0f);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) sum += image.At(x, y);
    // An empty rectangle divides by 1 and gives zero.
    return sum / static_cast<float>(std::max(1, (x1 - x0) * (y1 - y0)));
}

float Luma(Vec4 c) { return 0.2126f * c.x + 0.7152f * c.y + 0.0722f * c.z; }

FrameDesc BoxScene(const MeshHandle& box, const MeshHandle& marker) {
    FrameDesc frame;
    frame.camera.position = Vec3(0.0f, 2.5f, -7.0f);
    frame.camera.rotation = LookRotation(Vec3(0.0f, 0.0f, 0.0f) - frame.camera.position);
    frame.light.direction = Vec3(-0.5f, -1.0f, 0.7f);  // lights the -Z face and the +X face
    frame.fog.enabled = false;
    frame.meshes.push_back({box, Mat4(1.0f), Vec4(0.85f, 0.12f, 0.1f, 1.0f)});
    // With the fixture's 0.4 half extent the marker spans x 1.8 to 2.6, clear of the box's face at
    // 1.
    frame.meshes.push_back(
        {marker, TRS(Vec3(2.2f, 0.0f, 0.0f), Quat(1, 0, 0, 0), Vec3(1.0f)), Vec4(0.1f, 0.8f, 0.2f, 1.0f)});
    return frame;
}

PixelImage DrawPortrait(Renderer& renderer, const FrameDesc& frame) {
    renderer.Draw(frame, kPortrait);
    return renderer.ReadPixels();
}

glm::ivec2 OnScreen(const FrameDesc& frame, Vec3 world, glm::ivec2 size) {
    const SceneView view = SceneView::From(frame.camera, static_cast<float>(size.x) / static_cast<float>(size.y));
    const Vec4 clip = view.viewProj * Vec4(world, 1.0f);
    // Meaningful only for points in front of the camera.
    const Vec2 ndc = Vec2(clip) / clip.w;
    // Y flips because NDC points up while rows run down: NDC (0, 0.5) at 540x960 gives (270, 240).
    return glm::ivec2((ndc.x * 0.5f + 0.5f) * static_cast<float>(size.x),
                      (0.5f - ndc.y * 0.5f) * static_cast<float>(size.y));
}

}  // namespace rendertest
