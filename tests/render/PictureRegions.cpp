/*
 * Finds where HUD elements and world points land in a captured picture, and measures the colours
 * there. Regions are pixel rectangles with y growing downwards, and the end column and row are not
 * counted. RegionOf leaves them unclipped, so a test can notice an element running off the
 * picture, while the measuring functions clip them first.
 */
#include "PictureRegions.h"

#include <algorithm>
#include <cstring>

#include "RenderSupport.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderMath.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace rendertest {

using namespace eng;

Region Region::Rows(const PixelImage& image, float top, float bottom) {
    return {0, static_cast<int>(image.height * top), image.width, static_cast<int>(image.height * bottom)};
}

Region Region::Clipped(const PixelImage& image) const {
    return {std::clamp(x0, 0, image.width), std::clamp(y0, 0, image.height), std::clamp(x1, 0, image.width),
            std::clamp(y1, 0, image.height)};
}

// Fractions of a pixel are cut off: a share of 0.1 takes 10 pixels from each side of a width of
// 105.
Region Region::Inset(float share) const {
    const int dx = static_cast<int>((x1 - x0) * share), dy = static_cast<int>((y1 - y0) * share);
    return {x0 + dx, y0 + dy, x1 - dx, y1 - dy};
}

Vec4 MeanOf(const PixelImage& image, Region region) {
    const Region r = region.Clipped(image);
    return Mean(image, r.x0, r.y0, r.x1, r.y1);
}

// The region is clipped to the first picture only, so the second must be at least as large there.
float Difference(const PixelImage& a, const PixelImage& b, Region region) {
    const Region r = region.Clipped(a);
    double sum = 0.0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const Vec4 d = glm::abs(a.At(x, y) - b.At(x, y));
            // A pixel counts by its most changed colour channel, alpha left out: 0.3 off in red
            // alone adds 0.3, not a third of it.
            sum += std::max({d.x, d.y, d.z});
        }
    // The floor of 1 makes an empty region give 0 instead of dividing by zero.
    return static_cast<float>(sum / std::max(1, (r.x1 - r.x0) * (r.y1 - r.y0)));
}

float Share(const PixelImage& image, Region region, const std::function<bool(const Vec4&)>& test) {
    const Region r = region.Clipped(image);
    int passing = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) passing += test(image.At(x, y));
    return static_cast<float>(passing) / static_cast<float>(std::max(1, (r.x1 - r.x0) * (r.y1 - r.y0)));
}

Region RegionOf(const GameObject& element, const PixelImage& image) {
    const Canvas* canvas = element.GetComponentInParent<Canvas>();
    const RectTransform* rect = element.GetComponent<RectTransform>();
    if (!canvas || !rect) return {};
    const Rect r = rect->CanvasRect();
    // Canvas y grows upwards, so the top edge is the rectangle's maximum y.
    const Vec2 topLeft = canvas->CanvasToScreen(Vec2(r.min.x, r.Max().y));
    const Vec2 bottomRight = canvas->CanvasToScreen(Vec2(r.Max().x, r.min.y));
    // The picture may differ in size from the screen; one twice as wide doubles each x.
    const Vec2 scale = Vec2(image.width, image.height) / canvas->ScreenSize();
    return {static_cast<int>(topLeft.x * scale.x), static_cast<int>(topLeft.y * scale.y),
            static_cast<int>(bottomRight.x * scale.x), static_cast<int>(bottomRight.y * scale.y)};
}

Region ElementRegion(const std::string& name, const PixelImage& picture) {
    const GameObject* element = Engine::Current().Find(name);
    return element ? RegionOf(*element, picture) : Region{};
}

std::optional<Vec2> Project(const CameraDesc& camera, Vec3 world, const PixelImage& image) {
    const float aspect = static_cast<float>(image.width) / static_cast<float>(image.height);
    const Vec4 clip = ProjectionMatrix(camera, aspect) * ViewMatrix(camera) * Vec4(world, 1.0f);
    // A point behind the camera would otherwise be mirrored into view by the division.
    if (clip.w <= 0.0f) return std::nullopt;
    const Vec2 ndc = Vec2(clip) / clip.w;
    // With y flipped, (0, 0.5) in a 540x960 picture lands at (270, 240).
    return Vec2((ndc.x * 0.5f + 0.5f) * image.width, (0.5f - ndc.y * 0.5f) * image.height);
}

PixelImage ReadPng(const std::string& path) {
    int width = 0, height = 0, channels = 0;
    // Four channels are requested whatever the file holds, so the bytes match the RGBA layout
    // copied below.
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) return {};
    PixelImage image(width, height);
    std::memcpy(image.rgba.data(), pixels, image.rgba.size());
    stbi_image_free(pixels);
    return image;
}

}  // namespace rendertest
