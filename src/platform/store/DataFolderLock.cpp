#include "platform/store/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder, Outcome& outcome,
                                                     std::string& problem) {
    // The folder itself is locked, so no lock file is ever left behind, and a folder the game
    // may read but not write still keeps a second copy out.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        outcome = Outcome::Unavailable;
        problem = std::string("it cannot be opened: ") + std::strerror(errno);
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        outcome = error == EWOULDBLOCK ? Outcome::Busy : Outcome::Unavailable;
        problem = outcome == Outcome::Busy ? "another copy of the game"
                                           : std::string("it cannot be locked: ") + std::strerror(error);
        return nullptr;
    }
    outcome = Outcome::Held;
    problem.clear();
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() { ::close(fd_); }

}  // namespace eng
