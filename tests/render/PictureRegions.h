#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/DrawList.h"
#include "platform/render/PixelImage.h"

// Reading a picture by regions: where a HUD element or a world point lands in it, and the
// statistics of a rectangle of its pixels.
namespace rendertest {

// A rectangle of pixels, rows from the top; [x0, x1) x [y0, y1), clipped to a picture.
struct Region {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    // The band of rows from share `top` to share `bottom` of the picture's height, full width.
    static Region Rows(const eng::PixelImage& image, float top, float bottom);

    Region Clipped(const eng::PixelImage& image) const;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    int Height() const { return y1 - y0; }
    Region Inset(float share) const;
};

eng::Vec4 MeanOf(const eng::PixelImage& image, Region region);
// Mean over the region of the largest channel difference between two pictures, 0..1.
float Difference(const eng::PixelImage& a, const eng::PixelImage& b, Region region);
// Share of the region's pixels whose colour (0..1) passes `test`.
float Share(const eng::PixelImage& image, Region region, const std::function<bool(const eng::Vec4&)>& test);

// Where a HUD element lies in a picture of the whole window.
Region RegionOf(const eng::GameObject& element, const eng::PixelImage& image);
// The region of the first object of that name in the running engine; empty when there is none.
Region ElementRegion(const std::string& name, const eng::PixelImage& picture);
// The pixel a world point lands on through the frame's camera, if it is in front of it.
std::optional<eng::Vec2> Project(const eng::CameraDesc& camera, eng::Vec3 world, const eng::PixelImage& image);

// A PNG file read back, empty when it cannot be read.
eng::PixelImage ReadPng(const std::string& path);

}  // namespace rendertest
