/*
 * Gives a test its own folder on disk for as long as the object lives. The path is made once in
 * the constructor, and Write, Read and Names all resolve against it.
 */
#pragma once
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// A fresh folder under the system's temporary folder, removed with everything in it.
class StoreTempFolder {
public:
    StoreTempFolder() {
        // mkdtemp overwrites the X's in place, so it needs a writable string of our own.
        std::string pattern = (std::filesystem::temp_directory_path() / "shiftline-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    // A copy would delete the folder while the other object still uses it.
    StoreTempFolder(const StoreTempFolder&) = delete;
    StoreTempFolder& operator=(const StoreTempFolder&) = delete;
    ~StoreTempFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }

    void Write(const std::string& name, const std::string& text) const {
        // Lets a name hold subfolders, such as "a/b.txt".
        std::filesystem::create_directories((path_ / name).parent_path());
        std::ofstream(path_ / name, std::ios::binary) << text;
    }

    std::string Read(const std::string& name) const {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(path_ / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            names.push_back(entry.path().filename().string());
        // Directory order is unspecified, so sorting makes comparisons stable.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};
