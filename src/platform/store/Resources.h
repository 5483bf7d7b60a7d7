#pragma once
#include <filesystem>
#include <string>

namespace eng {

enum class ResourceStatus { Loaded, Refused, Missing, Unreadable };

// The outcome of loading a text resource: the text, or why there is none.
struct ResourceText {
    ResourceStatus status = ResourceStatus::Missing;
    std::string text;
    std::string file;   // the file that was read, or the name when it was refused
    std::string error;  // empty when loaded
    explicit operator bool() const { return status == ResourceStatus::Loaded; }
};

// Text resources loaded by name from the assets folder. A name is a path relative to that
// folder with '/' between parts ("game_data", "ui/labels.txt"); a name without an extension
// means the .json file of that name. Names that are empty, absolute, contain a ".." part, a
// backslash or a NUL, or reach outside the folder through a link, are refused.
class Resources {
public:
    // The folder given by --assets; an empty path goes back to the default folder.
    static void SetFolder(std::filesystem::path folder);
    // The --assets folder, else DefaultFolderFor the running program's folder.
    static std::filesystem::path Folder();
    // "assets" beside the program, else "../share/shiftline" from its folder (where
    // `cmake --install` and the package put the data), else the source tree's.
    static std::filesystem::path DefaultFolderFor(const std::filesystem::path& programFolder);
    // The file a name stands for, or the empty path when the name is refused (with the reason).
    static std::filesystem::path FileFor(const std::string& name, std::string* refusal = nullptr);
    static ResourceText Load(const std::string& name);
};

}  // namespace eng
