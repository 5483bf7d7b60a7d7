#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace reliability {

// A file system of its own and of a set size, for runs on a full or read-only disk: a tmpfs
// mounted on a fresh folder (only root may), unmounted and removed when this goes.
class SmallDisk {
public:
    explicit SmallDisk(size_t bytes);
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk();

    // Empty when the disk is there, else why not (for the test to skip with).
    const std::string& Problem() const { return problem_; }
    const std::filesystem::path& Path() const { return path_; }

    // Fills every byte that is left with the file "filler"; true when the disk is then full.
    bool Fill() const;
    // Removes "filler" again.
    void Free() const;
    // No write reaches the disk any more: false with Problem() set when it cannot be done.
    bool MakeReadOnly();

private:
    std::filesystem::path path_;
    std::string problem_;
    bool mounted_ = false;
};

}  // namespace reliability
