// Writes the game's icon in the sizes of the hicolor icon theme:
//   shiftline-icons DIR   ->   DIR/<N>x<N>/apps/org.shiftline.Shiftline.png
#include <filesystem>
#include <iostream>
#include <string>

#include "packaging/AppIcon.h"

// Returns 2 for a wrong argument count and 1 at the first size that fails; icons written before
// that stay on disk.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: shiftline-icons DIR\n";
        return 2;
    }
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / name / "apps";
        std::error_code made;
        std::filesystem::create_directories(folder, made);
        std::string error;
        // The folder's error is tested first, so nothing is painted when the folder could not be
        // made, and the message comes from the step that failed.
        if (made || !eng::WritePng(packaging::AppIcon(size), (folder / "org.shiftline.Shiftline.png").string(), &error)) {
            std::cerr << "shiftline-icons: " << name << ": " << (made ? made.message() : error) << "\n";
            return 1;
        }
    }
    return 0;
}
