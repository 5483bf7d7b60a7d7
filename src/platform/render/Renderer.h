#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/PixelImage.h"
#include "platform/render/RenderAssets.h"
#include "platform/render/RenderMath.h"
#include "platform/render/SceneView.h"

namespace eng {

struct RendererOptions {
    std::string fontPath;        // empty: RenderAssets::DefaultFontPath(false)
    std::string boldFontPath;    // empty: RenderAssets::DefaultFontPath(true)
    int msaaSamples = 4;         // of the 3D scene; clamped to what the GPU offers
    std::vector<PaintArt> art;   // the game's pictures (RenderAssets::Build)
    AtlasCachePlace atlasCache;  // where the painted atlas is kept between starts; none when empty
};

// Draws a frame from its draw lists: opaque lit meshes, the sky behind them, transparent
// meshes back to front, labels and particles into an offscreen target; post-processing onto
// the window; the HUD on top. Needs a current OpenGL ES 3.0 context (see Window) for its whole life.
class Renderer {
public:
    // Null with the reason when a font, the atlas or a shader fails.
    static std::unique_ptr<Renderer> Create(const RendererOptions& options, std::string* error);
    // The part of a renderer that needs no GL: the fonts and the atlas with its mip levels,
    // read back or painted. Any thread may make it, so that it overlaps the window's start.
    // Null with the reason when a font or the atlas fails.
    static std::unique_ptr<RenderAssets> BuildAssets(const RendererOptions& options, std::string* error);
    // A renderer drawing with assets made by BuildAssets; null (error left as it is) without them.
    static std::unique_ptr<Renderer> Create(const RendererOptions& options, std::unique_ptr<RenderAssets> assets,
                                            std::string* error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void Draw(const FrameDesc& frame, glm::ivec2 drawableSize);
    // The frame just drawn, read back before it is presented; rows from the top.
    PixelImage ReadPixels() const;
    bool Screenshot(const std::string& path, std::string* error) const;

    const RenderAssets& Assets() const;
    const RenderStats& Stats() const;
    // The canvas of the last frame: pixels per canvas unit and the canvas size that covers
    // the window, so HUD layout can anchor to the real screen edges.
    const CanvasScale& Canvas() const;

private:
    struct Passes;
    explicit Renderer(std::unique_ptr<Passes> passes);

    std::unique_ptr<Passes> passes_;
};

}  // namespace eng
