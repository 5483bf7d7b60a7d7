#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace eng {

// 8-bit RGBA pixels, rows from the top of the picture down.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    PixelImage() = default;
    PixelImage(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
    bool Empty() const { return width <= 0 || height <= 0; }
    uint8_t* Pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* Pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    // Colour of a pixel in 0..1.
    Vec4 At(int x, int y) const;
    // Copies source in with its top-left corner at (x, y); the caller keeps it inside.
    void Blit(const PixelImage& source, int x, int y);
};

// Writes a PNG; false with the reason in error.
bool WritePng(const PixelImage& image, const std::string& path, std::string* error);

}  // namespace eng
