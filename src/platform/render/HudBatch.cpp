/*
 * Flattens the HUD draw list into one triangle list that a single shader can draw. Build empties
 * the vertex list and takes the entries in order: AddQuad cuts a picture into patches through
 * AddSlices, AddText lays out glyphs, and both paths end in Emit. Before that, they store the
 * element's pivot and rotation in pivotPoint_ and turn_, which Emit applies to every corner. The
 * kind and parameter in each vertex tell the shader how to treat it.
 */
#include "platform/render/HudBatch.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/TextLayout.h"

namespace eng {

namespace {

void PackColor(const Vec4& color, float alpha, uint8_t out[4]) {
    // Clamping comes before the cast, since a value above 1 would not fit a byte. An alpha of 0.5
    // on a colour of alpha 0.5 gives 63.75, stored as 64.
    Vec4 c = glm::clamp(Vec4(Vec3(color), color.w * alpha), 0.0f, 1.0f);
    for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(std::lround(c[i] * 255.0f));
}

int FillKind(HudFill method) {
    switch (method) {
        case HudFill::Horizontal: return HudBatch::FILL_HORIZONTAL;
        case HudFill::Vertical: return HudBatch::FILL_VERTICAL;
        case HudFill::Radial360: return HudBatch::FILL_RADIAL;
        case HudFill::None: break;
    }
    return HudBatch::PICTURE;
}

// Splits [0, size] at the two borders, shrinking them together when they do not fit.
void Cuts(float size, float before, float after, float out[4]) {
    // Size 30 with borders of 20 and 20 scales both by 0.75, giving cuts 0, 15, 15, 30 and an
    // empty middle.
    float scale = before + after > size && before + after > 0.0f ? size / (before + after) : 1.0f;
    out[0] = 0.0f;
    out[1] = before * scale;
    out[2] = size - after * scale;
    out[3] = size;
}

}  // namespace

void HudBatch::Build(const std::vector<HudDraw>& hud, const RenderAssets& assets) {
    vertices_.clear();
    for (const HudDraw& draw : hud) {
        if (const auto* quad = std::get_if<HudQuad>(&draw))
            AddQuad(*quad, assets);
        else
            AddText(std::get<HudText>(draw), assets);
    }
}

void HudBatch::AddQuad(const HudQuad& quad, const RenderAssets& assets) {
    const Picture* picture = assets.FindPicture(quad.picture);
    if (!picture) {
        // reported_ outlives the frame, so a missing name is logged once, not on every Build.
        if (reported_.insert(quad.picture).second) Log("renderer: no picture named \"" + quad.picture + "\"");
        return;
    }
    float fill = std::clamp(quad.fill, 0.0f, 1.0f);
    bool filled = quad.fillMethod != HudFill::None;
    // Only a quad with a fill method is dropped at fill 0; an unfilled one ignores the amount.
    if ((filled && fill <= 0.0f) || quad.color.w * quad.alpha <= 0.0f) return;
    pivotPoint_ = quad.rect.min + quad.pivot * quad.rect.size;
    float angle = glm::radians(quad.rotation);
    turn_ = Vec2(std::cos(angle), std::sin(angle));
    uint8_t color[4];
    PackColor(quad.color, quad.alpha, color);
    AddSlices(quad, *picture, fill, FillKind(quad.fillMethod), color);
}

// Nine patches for a bordered picture, one for a plain one; each carries its place in the
// whole rect so a fill cuts across all of them at once.
void HudBatch::AddSlices(const HudQuad& quad, const Picture& picture, float fill, int kind, const uint8_t color[4]) {
    const Vec4& b = picture.border;
    bool sliced = b.x + b.y + b.z + b.w > 0.0f;
    float xs[4], ys[4], us[4], vs[4];
    // Borders keep their own size while the middle stretches: a 64-wide picture with borders of 16
    // on a 200-wide rect is cut at 0, 16, 184 and 200, and sampled at 0, 1/4, 3/4 and 1 of its
    // width.
    Cuts(quad.rect.size.x, b.x, b.z, xs);
    Cuts(quad.rect.size.y, b.y, b.w, ys);
    Vec2 uvSize = picture.uvMax - picture.uvMin;
    float uBorder[4] = {0.0f, b.x, picture.size.x - b.z, picture.size.x};
    float vBorder[4] = {0.0f, b.y, picture.size.y - b.w, picture.size.y};
    for (int i = 0; i < 4; ++i) {
        us[i] = picture.uvMin.x + uvSize.x * uBorder[i] / picture.size.x;
        vs[i] = picture.uvMax.y - uvSize.y * vBorder[i] / picture.size.y;  // V runs down the picture
    }
    static const uint8_t NO_OUTLINE[4] = {0, 0, 0, 0};
    int columns = sliced ? 3 : 1;
    // A plain picture steps from cut 0 straight to cut 3, so one patch spans the whole rect.
    int step = sliced ? 1 : 3;
    for (int row = 0; row < columns; ++row) {
        for (int col = 0; col < columns; ++col) {
            int x0 = col * step, x1 = x0 + step, y0 = row * step, y1 = y0 + step;
            auto corner = [&](int xi, int yi) {
                Vec2 local(xs[xi], ys[yi]);
                Vec2 rel = quad.rect.size.x > 0.0f && quad.rect.size.y > 0.0f ? local / quad.rect.size : Vec2(0.0f);
                return Corner{quad.rect.min + local, Vec2(us[xi], vs[yi]), rel};
            };
            Corner corners[4] = {corner(x0, y0), corner(x1, y0), corner(x1, y1), corner(x0, y1)};
            Emit(corners, color, NO_OUTLINE, fill, kind);
        }
    }
}

void HudBatch::AddText(const HudText& text, const RenderAssets& assets) {
    // A positive font size is also needed as the divisor of the outline width below.
    if (text.text.empty() || text.fontSize <= 0.0f || text.color.w * text.alpha <= 0.0f) return;
    pivotPoint_ = text.rect.min + text.pivot * text.rect.size;
    float angle = glm::radians(text.rotation);
    turn_ = Vec2(std::cos(angle), std::sin(angle));
    uint8_t color[4], outline[4];
    PackColor(text.color, text.alpha, color);
    PackColor(text.outlineColor, text.alpha, outline);
    bool outlined = text.outlineWidth > 0.0f && text.outlineColor.w > 0.0f;
    const GlyphSet& glyphs = assets.Glyphs(text.bold);
    // At 4 units of alpha per em, an outline of 2 on a size of 40 moves the threshold from 0.5 to
    // 0.3; the floor of 0.02 is reached at 0.12 em.
    float fontSize = DrawnFontSize(glyphs, text);
    // A fitted line keeps its outline's share of the glyphs.
    float threshold = std::max(0.5f - text.outlineWidth / text.fontSize * GlyphSet::AlphaPerEm(), 0.02f);
    for (const GlyphQuad& q : LayoutText(glyphs, text.text, fontSize, text.rect, text.align, text.valign)) {
        // The lower corners take uvMax.y because V runs down the atlas image.
        Corner corners[4] = {{q.min, Vec2(q.uvMin.x, q.uvMax.y), Vec2(0.0f)},
                             {Vec2(q.max.x, q.min.y), q.uvMax, Vec2(0.0f)},
                             {q.max, Vec2(q.uvMax.x, q.uvMin.y), Vec2(0.0f)},
                             {Vec2(q.min.x, q.max.y), q.uvMin, Vec2(0.0f)}};
        Emit(corners, color, outline, outlined ? threshold : 0.0f, outlined ? TEXT_OUTLINED : TEXT);
    }
}

// Corners come in order round the quad and become triangles 0-1-2 and 0-2-3. Each is turned about
// pivotPoint_: with turn_ at (0, 1), an offset of (10, 0) becomes (0, 10).
void HudBatch::Emit(const Corner (&corners)[4], const uint8_t color[4], const uint8_t outline[4], float param,
                    int kind) {
    static constexpr int ORDER[6] = {0, 1, 2, 0, 2, 3};
    for (int i : ORDER) {
        Vec2 d = corners[i].position - pivotPoint_;
        Vertex v;
        v.position = pivotPoint_ + Vec2(d.x * turn_.x - d.y * turn_.y, d.x * turn_.y + d.y * turn_.x);
        v.uv = corners[i].uv;
        std::copy(color, color + 4, v.color);
        std::copy(outline, outline + 4, v.outline);
        v.extra = Vec4(corners[i].local, param, static_cast<float>(kind));
        vertices_.push_back(v);
    }
}

}  // namespace eng
