/*
 * Turns a resource name into a file below the assets folder and reads it whole. Load asks FileFor
 * for the path; FileFor first checks the name as text, then joins it to Folder() and checks where
 * the result really lies once links are followed. The folder set explicitly is the only shared
 * state, and it is looked up afresh on each call, so a change takes effect at the next load.
 */
#include "platform/store/Resources.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace eng {
namespace {

constexpr const char* DEFAULT_EXTENSION = ".json";

// An empty path means that no folder was set. The static is built on first use, so it is ready
// however early SetFolder is called.
std::filesystem::path& ExplicitFolder() {
    static std::filesystem::path folder;
    return folder;
}

// Where the install puts the game data, seen from the folder of the installed program
// (bin/shiftline and share/shiftline/), so an install under any prefix finds its own.
constexpr const char* INSTALLED_DATA = "../share/shiftline";

// On failure the path is empty, which DefaultFolderFor takes as unknown and skips the two folders
// tied to the program.
std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : exe.parent_path();
}

bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// Why a name is refused, or empty when it is acceptable as written.
std::string NameRefusal(const std::string& name) {
    if (name.empty()) return "the name is empty";
    if (name.find('\0') != std::string::npos) return "the name holds a NUL character";
    if (name.find('\\') != std::string::npos) return "the name holds a backslash";
    const std::filesystem::path path(name);
    if (path.is_absolute()) return "the name is an absolute path";
    // Whole parts are compared, so "a..b" passes while "ui/../x" is refused although it would stay
    // inside.
    for (const auto& part : path)
        if (part == "..") return "the name has a \"..\" part that would leave the assets folder";
    return {};
}

bool Inside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code error;
    // weakly_canonical also accepts a path whose end does not exist, so a missing file is still
    // judged and can be reported as Missing.
    const std::filesystem::path realFile = std::filesystem::weakly_canonical(file, error);
    if (error) return false;
    const std::filesystem::path realFolder = std::filesystem::weakly_canonical(folder, error);
    if (error) return false;
    const std::filesystem::path relative = realFile.lexically_relative(realFolder);
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

void Resources::SetFolder(std::filesystem::path folder) { ExplicitFolder() = std::move(folder); }

std::filesystem::path Resources::Folder() {
    if (!ExplicitFolder().empty()) return ExplicitFolder();
    return DefaultFolderFor(ProgramFolder());
}

std::filesystem::path Resources::DefaultFolderFor(const std::filesystem::path& programFolder) {
    if (!programFolder.empty()) {
        if (const std::filesystem::path beside = programFolder / "assets"; IsFolder(beside)) return beside;
        // With the program in /usr/bin this gives /usr/share/shiftline.
        if (const std::filesystem::path installed = (programFolder / INSTALLED_DATA).lexically_normal();
            IsFolder(installed))
            return installed;
    }
    return SHIFTLINE_SOURCE_ASSETS;
}

std::filesystem::path Resources::FileFor(const std::string& name, std::string* refusal) {
    std::string reason = NameRefusal(name);
    std::filesystem::path file;
    if (reason.empty()) {
        const std::filesystem::path folder = Folder();
        file = folder / name;
        // Added before the Inside check, so the path checked is the one that gets opened.
        if (!file.has_extension()) file += DEFAULT_EXTENSION;
        if (!Inside(file, folder)) reason = "the name leads outside the assets folder";
    }
    if (reason.empty()) return file;
    if (refusal) *refusal = reason;
    return {};
}

ResourceText Resources::Load(const std::string& name) {
    ResourceText result;
    // On refusal result.error receives the bare reason, which is wrapped in the full message
    // below.
    const std::filesystem::path file = FileFor(name, &result.error);
    if (file.empty()) {
        result.status = ResourceStatus::Refused;
        result.file = name;
        result.error = "resource \"" + name + "\" refused: " + result.error;
        return result;
    }
    result.file = file.string();
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        result.status = ResourceStatus::Missing;
        result.error = "resource \"" + name + "\" not found in " + Folder().string();
        return result;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // An empty file sets the fail bit on buffer, not on in, so it loads as empty text.
    if (!in || in.bad()) {
        result.status = ResourceStatus::Unreadable;
        result.error = "resource \"" + name + "\" couldn't be read";
        return result;
    }
    result.status = ResourceStatus::Loaded;
    result.text = buffer.str();
    return result;
}

}  // namespace eng
