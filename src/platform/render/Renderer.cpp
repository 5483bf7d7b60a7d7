/*
 * Holds the GL passes, the atlas texture and the results of the last frame, and runs the passes in
 * a fixed order. Create takes assets built on the CPU, initialises each pass and uploads the atlas
 * last. Draw makes one SceneView for the 3D passes, which draw between PostPass's BeginScene and
 * Finish, and then lays the HUD over the finished picture. The size it stores is the one
 * ReadPixels uses afterwards.
 */
#include "platform/render/Renderer.h"

#include <cstring>

#include "platform/render/Gl.h"
#include "platform/render/HudPass.h"
#include "platform/render/LabelPass.h"
#include "platform/render/MeshPass.h"
#include "platform/render/ParticlePass.h"
#include "platform/render/PostPass.h"
#include "platform/render/SkyPass.h"

namespace eng {

struct Renderer::Passes {
    std::unique_ptr<RenderAssets> assets;
    unsigned atlas = 0;
    SkyPass sky;
    MeshPass meshes;
    LabelPass labels;
    ParticlePass particles;
    PostPass post;
    HudPass hud;
    RenderStats stats;
    CanvasScale canvas;
    glm::ivec2 size{0};

    // Create may drop a Passes before UploadAtlas has run, so the name can still be 0. The GL
    // context must be current here.
    ~Passes() {
        if (atlas != 0) glDeleteTextures(1, &atlas);
    }

    // The atlas with every level of its mipmaps, so the HUD stays smooth when scaled down.
    void UploadAtlas() {
        const PixelImage& image = assets->Atlas();
        const std::vector<PixelImage>& smaller = assets->AtlasLevels();
        glGenTextures(1, &atlas);
        glBindTexture(GL_TEXTURE_2D, atlas);
        // Pixels take four bytes, so every row is already a multiple of 4 and needs no padding.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // Storage made this way is fixed in size, so the number of levels has to be known now: the
        // full image plus the smaller ones.
        glTexStorage2D(GL_TEXTURE_2D, static_cast<int>(smaller.size()) + 1, GL_RGBA8, image.width, image.height);
        for (int level = 0; level <= static_cast<int>(smaller.size()); ++level) {
            // Level 0 is the full image and level n is smaller[n - 1]. With three smaller images,
            // four levels are allocated and smaller[0] fills level 1.
            const PixelImage& pixels = level == 0 ? image : smaller[static_cast<size_t>(level) - 1];
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                            pixels.rgba.data());
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // GL has taken its copy of the pixels once glTexSubImage2D returns, so the CPU side can
        // go.
        assets->ReleaseAtlasPixels();
    }
};

std::unique_ptr<RenderAssets> Renderer::BuildAssets(const RendererOptions& options, std::string* error) {
    std::unique_ptr<RenderAssets> assets =
        RenderAssets::Build(options.fontPath.empty() ? RenderAssets::DefaultFontPath(false) : options.fontPath,
                            options.boldFontPath.empty() ? RenderAssets::DefaultFontPath(true) : options.boldFontPath,
                            options.art, error, options.atlasCache);
    if (assets) assets->PrepareAtlasLevels();
    return assets;
}

std::unique_ptr<Renderer> Renderer::Create(const RendererOptions& options, std::string* error) {
    // When the build fails, null is passed on and the other Create returns null, leaving the
    // reason BuildAssets wrote.
    return Create(options, BuildAssets(options, error), error);
}

std::unique_ptr<Renderer> Renderer::Create(const RendererOptions& options, std::unique_ptr<RenderAssets> assets,
                                           std::string* error) {
    if (!assets) return nullptr;
    auto passes = std::make_unique<Passes>();
    passes->assets = std::move(assets);
    // Covers assets that come without their levels; UploadAtlas would otherwise allocate the full
    // image alone.
    passes->assets->PrepareAtlasLevels();
    // The chain stops at the first pass that fails, so no later Init runs and error keeps that
    // pass's reason.
    bool ready = passes->sky.Init(error) && passes->meshes.Init(error) && passes->labels.Init(error) &&
                 passes->particles.Init(error) && passes->post.Init(options.msaaSamples, error) &&
                 passes->hud.Init(error);
    if (!ready) return nullptr;
    passes->UploadAtlas();
    return std::unique_ptr<Renderer>(new Renderer(std::move(passes)));
}

Renderer::Renderer(std::unique_ptr<Passes> passes) : passes_(std::move(passes)) {}
Renderer::~Renderer() = default;

void Renderer::Draw(const FrameDesc& frame, glm::ivec2 drawableSize) {
    Passes& p = *passes_;
    p.stats = RenderStats{};
    // A window without area would make the aspect divide by zero; at least one pixel each way also
    // keeps the scene target's size valid.
    p.size = glm::max(drawableSize, glm::ivec2(1));
    float aspect = static_cast<float>(p.size.x) / static_cast<float>(p.size.y);
    SceneView view = SceneView::From(frame.camera, aspect);
    p.post.BeginScene(p.size.x, p.size.y);
    p.meshes.DrawOpaque(frame, view, p.stats);
    p.sky.Draw(frame, view, p.stats);
    // Transparent meshes wait for the sky so that they blend over it.
    p.meshes.DrawTransparent(frame, view, p.stats);
    p.labels.Draw(frame, view, *p.assets, p.atlas, p.stats);
    p.particles.Draw(frame, view, p.stats);
    p.meshes.EndFrame();
    // Target 0 is the window's own framebuffer. The HUD is drawn after this, so the effects do not
    // touch it.
    p.post.Finish(frame.post, 0, p.stats);
    p.canvas = FitCanvas(Vec2(p.size), frame.canvasReference);
    p.hud.Draw(frame, p.canvas, *p.assets, p.atlas, p.stats);
}

PixelImage Renderer::ReadPixels() const {
    PixelImage image(passes_->size.x, passes_->size.y);
    // Before the first Draw the stored size is 0 x 0, and there is nothing to read.
    if (image.Empty()) return image;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL reads from the bottom row up; pictures run from the top.
    std::vector<uint8_t> row(static_cast<size_t>(image.width) * 4);
    // Swaps rows from the outside in. With a height of 5, y takes 0 and 1: row 0 trades with 4,
    // row 1 with 3, and row 2 stays.
    for (int y = 0; y < image.height / 2; ++y) {
        uint8_t* a = image.Pixel(0, y);
        uint8_t* b = image.Pixel(0, image.height - 1 - y);
        std::memcpy(row.data(), a, row.size());
        std::memcpy(a, b, row.size());
        std::memcpy(b, row.data(), row.size());
    }
    // Alpha is every fourth byte, from index 3. Setting it to 255 keeps the alpha left by blending
    // from making the picture see-through.
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

bool Renderer::Screenshot(const std::string& path, std::string* error) const {
    return WritePng(ReadPixels(), path, error);
}

const RenderAssets& Renderer::Assets() const { return *passes_->assets; }
const RenderStats& Renderer::Stats() const { return passes_->stats; }
const CanvasScale& Renderer::Canvas() const { return passes_->canvas; }

}  // namespace eng
