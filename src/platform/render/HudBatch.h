#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/RenderAssets.h"

namespace eng {

// The HUD's vertices for one frame, in canvas units, in draw order. Pictures and glyphs share
// the atlas, so the whole HUD is one draw call.
class HudBatch {
public:
    // Fragment kinds of the HUD shader.
    enum Kind { PICTURE = 0, FILL_HORIZONTAL = 1, FILL_VERTICAL = 2, FILL_RADIAL = 3, TEXT = 4, TEXT_OUTLINED = 5 };

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        uint8_t color[4];
        uint8_t outline[4];
        Vec4 extra;  // quad-local x, y (0..1), fill amount or outline threshold, kind
    };

    void Build(const std::vector<HudDraw>& hud, const RenderAssets& assets);
    const std::vector<Vertex>& Vertices() const { return vertices_; }

private:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Vec2 local;
    };
    void AddQuad(const HudQuad& quad, const RenderAssets& assets);
    void AddText(const HudText& text, const RenderAssets& assets);
    void AddSlices(const HudQuad& quad, const Picture& picture, float fill, int kind, const uint8_t color[4]);
    void Emit(const Corner (&corners)[4], const uint8_t color[4], const uint8_t outline[4], float param, int kind);

    std::vector<Vertex> vertices_;
    Vec2 pivotPoint_{0.0f};
    Vec2 turn_{1.0f, 0.0f};  // cos, sin of the element's rotation
    std::set<std::string> reported_;
};

}  // namespace eng
