/*
 * Mounts a tmpfs of limited size on a temporary folder and lets a test exhaust it, make room again
 * or turn it read-only. A failed step of the setup is noted in problem_, so callers look there
 * before they use the disk.
 */
#include "reliability/SmallDisk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace reliability {

SmallDisk::SmallDisk(size_t bytes) {
    std::string pattern = (std::filesystem::temp_directory_path() / "shiftline-disk-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place; path_ is set only after it succeeds, and
    // the destructor relies on that.
    if (!::mkdtemp(pattern.data())) {
        problem_ = std::string("no folder to mount on: ") + std::strerror(errno);
        return;
    }
    path_ = pattern;
    if (::geteuid() != 0) {
        problem_ = "a small disk of its own needs root to mount it";
        return;
    }
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (::mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        problem_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
        return;
    }
    mounted_ = true;
}

SmallDisk::~SmallDisk() {
    // Detaching works even while files on the disk are open, and comes first so that remove_all
    // finds the bare folder.
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

bool SmallDisk::Fill() const {
    const int fd = ::open((path_ / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const std::vector<char> block(4096, 'f');
    bool full = false;
    // Each ENOSPC halves the block, from 4096 down to 1; only a single byte that finds no room
    // proves the disk full.
    for (size_t size = block.size(); size > 0;) {
        const ssize_t written = ::write(fd, block.data(), size);
        if (written < 0 && errno == ENOSPC) {
            full = size == 1;
            size /= 2;  // down to the last byte
        } else if (written <= 0) {
            break;
        }
    }
    ::close(fd);
    return full;
}

void SmallDisk::Free() const { ::unlink((path_ / "filler").c_str()); }

bool SmallDisk::MakeReadOnly() {
    if (::mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0)
        return true;
    problem_ = std::string("cannot make the disk read-only: ") + std::strerror(errno);
    return false;
}

}  // namespace reliability
