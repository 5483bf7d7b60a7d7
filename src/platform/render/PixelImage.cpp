/*
 * Reads single pixels as floats, copies images into one another row by row, and saves them as PNG
 * through stb_image_write.
 */
#include "platform/render/PixelImage.h"

#include <cstring>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace eng {

Vec4 PixelImage::At(int x, int y) const {
    const uint8_t* p = Pixel(x, y);
    return Vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void PixelImage::Blit(const PixelImage& source, int x, int y) {
    // Rows are contiguous only within their own image, so each is copied separately, at 4 bytes
    // per pixel.
    for (int row = 0; row < source.height; ++row)
        std::memcpy(Pixel(x, y + row), source.Pixel(0, row), static_cast<size_t>(source.width) * 4);
}

bool WritePng(const PixelImage& image, const std::string& path, std::string* error) {
    if (image.Empty()) {
        if (error) *error = "empty image";
        return false;
    }
    // The last argument is the byte distance between rows; a result of 0 means failure.
    if (stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace eng
