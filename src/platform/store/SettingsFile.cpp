#include "platform/store/SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {
namespace {

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

SettingsFile::Result Unreadable(std::string problem) {
    return {SettingsFile::Outcome::Unreadable, "", std::move(problem)};
}

// Reads at most `limit` + 1 bytes.
bool ReadUpTo(int fd, size_t limit, std::string& text) {
    char chunk[65536];
    while (text.size() <= limit) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        text.append(chunk, static_cast<size_t>(got));
    }
    return true;
}

SettingsFile::Result TooBig() { return Unreadable("it is larger than 4 MiB"); }

// The text of a regular file found to be no larger than the cap; one that has grown past it
// since is told by reading one byte more.
SettingsFile::Result ReadRegular(int fd) {
    std::string text;
    if (!ReadUpTo(fd, SettingsFile::MAX_BYTES, text))
        return Unreadable(std::string("it couldn't be read: ") + std::strerror(errno));
    if (text.size() > SettingsFile::MAX_BYTES) return TooBig();
    return {SettingsFile::Outcome::Read, std::move(text), ""};
}

}  // namespace

SettingsFile::Result SettingsFile::Read(const std::filesystem::path& file) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for ever.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        struct stat link {};
        // A name that is there but cannot be opened (a dangling link, no permission) is unreadable.
        if (error == ENOENT && ::lstat(file.c_str(), &link) != 0) return {};
        return Unreadable(std::string("it couldn't be opened: ") + std::strerror(error));
    }
    Result result;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result = Unreadable(std::string("it couldn't be examined: ") + std::strerror(errno));
    } else if (!S_ISREG(info.st_mode)) {
        result = Unreadable("it is " + KindOf(info.st_mode) + ", not a regular file");
    } else if (static_cast<uint64_t>(info.st_size) > SettingsFile::MAX_BYTES) {
        result = TooBig();
    } else {
        result = ReadRegular(fd);
    }
    ::close(fd);
    return result;
}

}  // namespace eng
