#pragma once
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A scratch folder for one fuzz process, in memory where the system has /dev/shm so the
// settings store's flushes cost nothing. Removed when the process ends normally.
class FuzzFolder {
public:
    FuzzFolder() {
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "shiftline-fuzz-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;
    ~FuzzFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }

    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(path_ / name, std::ios::binary | std::ios::trunc) << text;
    }

    std::string Read(const std::filesystem::path& file) const {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Every file in the folder is removed, the folder kept.
    void Clear() const {
        for (const auto& entry : std::filesystem::directory_iterator(path_)) std::filesystem::remove_all(entry.path());
    }

private:
    std::filesystem::path path_;
};

// Stops the fuzzer with a message when a reader breaks its promise.
#define FUZZ_REQUIRE(condition, what)                                            \
    do {                                                                         \
        if (!(condition)) {                                                      \
            std::fprintf(stderr, "broken promise: %s (%s)\n", what, #condition); \
            std::abort();                                                        \
        }                                                                        \
    } while (0)
