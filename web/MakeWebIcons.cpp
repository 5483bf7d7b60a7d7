// Writes the web app's icons, painted by the game's own icon code:
//   shiftline-web-icons DIR  ->  DIR/icon-180.png, icon-192.png, icon-512.png, maskable-512.png
// The maskable one fills its whole square, with the icon inside the circle a phone may cut
// it to (four fifths of the width).
#include <filesystem>
#include <iostream>
#include <string>

#include "packaging/AppIcon.h"

namespace {

constexpr int MASKABLE_SIZE = 512;
constexpr float SAFE_FRACTION = 0.78f;
// The deep end of the icon tile's own gradient.
constexpr uint8_t BACKGROUND[] = {0x0c, 0x10, 0x1c};

eng::PixelImage Maskable() {
    const int inner = static_cast<int>(MASKABLE_SIZE * SAFE_FRACTION);
    const eng::PixelImage icon = packaging::AppIcon(inner);
    eng::PixelImage out(MASKABLE_SIZE, MASKABLE_SIZE);
    const int offset = (MASKABLE_SIZE - inner) / 2;
    for (int y = 0; y < MASKABLE_SIZE; ++y) {
        for (int x = 0; x < MASKABLE_SIZE; ++x) {
            const int ix = x - offset;
            const int iy = y - offset;
            const bool inside = ix >= 0 && iy >= 0 && ix < inner && iy < inner;
            const uint8_t* over = inside ? icon.Pixel(ix, iy) : nullptr;
            const int alpha = over ? over[3] : 0;
            uint8_t* pixel = out.Pixel(x, y);
            for (int c = 0; c < 3; ++c)
                pixel[c] = static_cast<uint8_t>(((over ? over[c] : 0) * alpha + BACKGROUND[c] * (255 - alpha)) / 255);
            pixel[3] = 255;
        }
    }
    return out;
}

bool Write(const eng::PixelImage& image, const std::filesystem::path& file) {
    std::string error;
    if (eng::WritePng(image, file.string(), &error)) return true;
    std::cerr << "shiftline-web-icons: " << file.string() << ": " << error << "\n";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: shiftline-web-icons DIR\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
        std::cerr << "shiftline-web-icons: " << folder.string() << ": " << made.message() << "\n";
        return 1;
    }
    for (int size : {180, 192, 512})
        if (!Write(packaging::AppIcon(size), folder / ("icon-" + std::to_string(size) + ".png"))) return 1;
    return Write(Maskable(), folder / "maskable-512.png") ? 0 : 1;
}
