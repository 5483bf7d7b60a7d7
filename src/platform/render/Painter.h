#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/render/PixelImage.h"
#include "platform/render/Shape.h"

namespace eng {

// A colour (straight alpha) at each point of a picture.
using Paint = std::function<Vec4(Vec2)>;

Vec4 Rgb(uint32_t hex, float alpha = 1.0f);
Paint Solid(Vec4 color);
// Colour stops along the line from `from` to `to`, at fractions 0..1.
Paint LinearGradient(Vec2 from, Vec2 to, std::vector<std::pair<float, Vec4>> stops);
Paint RadialGradient(Vec2 center, float radius, Vec4 inner, Vec4 outer);

// Rasterises shapes into a picture on the CPU, anti-aliased from their distance fields.
// Layers composite over each other in call order; X runs right and Y up from the
// bottom-left corner of the picture.
class Painter {
public:
    Painter(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Center() const { return Vec2(width_, height_) * 0.5f; }

    void Fill(const Shape& shape, const Paint& paint);
    void Fill(const Shape& shape, Vec4 color) { Fill(shape, Solid(color)); }
    // A soft copy of the shape's silhouette: blur pixels of falloff on each side of its edge.
    void Shadow(const Shape& shape, Vec2 offset, float blur, Vec4 color);
    // Premultiplied alpha, ready for the atlas.
    PixelImage Finish() const;

private:
    void Cover(const Shape& shape, float softness, const Paint& paint);

    int width_;
    int height_;
    std::vector<Vec4> pixels_;  // premultiplied
};

}  // namespace eng
