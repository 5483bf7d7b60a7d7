/*
 * Writes the text to a uniquely named neighbour of the target and renames that over the target
 * once the data has been written, flushed and closed. A failed step skips the rename, removes the
 * neighbour and leaves the reason of the first failure in the caller's error string.
 * RemoveLeftovers finds strays by the name prefix that Write gives them.
 */
#include "platform/store/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace eng {
namespace {

// For "save.json" this is "save.json.tmp-". Write and RemoveLeftovers must agree on it, or strays
// would stay.
std::string TemporaryPrefix(const std::filesystem::path& target) { return target.filename().string() + ".tmp-"; }

std::string Reason(const std::string& step) { return step + ": " + std::strerror(errno); }

// Keeps the first reason: a close that fails after a failed fsync does not replace it.
bool Check(bool succeeded, const std::string& step, std::string& error) {
    if (!succeeded && error.empty()) error = Reason(step);
    return succeeded;
}

bool WriteAll(int fd, const std::string& text, const AtomicFile::RawWrite& rawWrite, std::string& error) {
    size_t done = 0;
    while (done < text.size()) {
        const long written = rawWrite ? rawWrite(fd, text.data() + done, text.size() - done)
                                      : ::write(fd, text.data() + done, text.size() - done);
        // Interrupted before a byte was taken, so the same piece is tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A zero return sets no errno, so the reason would otherwise name some older error.
            if (written == 0) errno = EIO;
            error = Reason("write");
            return false;
        }
        // A write may take only part of the text; the next round starts behind that part.
        done += static_cast<size_t>(written);
    }
    return true;
}

// Makes the rename itself durable; a failure here leaves the new file in place, so it is
// not reported as a failed write.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& target, const std::string& text, std::string& error,
                       const RawWrite& rawWrite) {
    error.clear();
    const std::string pattern = (target.parent_path() / TemporaryPrefix(target)).string() + "XXXXXX";
    std::vector<char> temp(pattern.begin(), pattern.end());
    // mkstemp fills in the X's in place, so it needs a writable, terminated buffer; rename and
    // unlink then use the final name from it.
    temp.push_back('\0');
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = Reason("creating a temporary file beside " + target.string());
        return false;
    }
    bool ok = WriteAll(fd, text, rawWrite, error) && Check(::fsync(fd) == 0, "fsync", error);
    // Close comes before the test of ok, so the descriptor is released after a failed write too.
    ok = Check(::close(fd) == 0, "close", error) && ok;
    ok = ok && Check(::rename(temp.data(), target.c_str()) == 0, "rename", error);
    if (!ok) {
        ::unlink(temp.data());
        return false;
    }
    SyncFolder(target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path());
    return true;
}

void AtomicFile::RemoveLeftovers(const std::filesystem::path& target) {
    const std::string prefix = TemporaryPrefix(target);
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // Position 0 makes rfind match at the start of the name only.
        if (entry.path().filename().string().rfind(prefix, 0) != 0) continue;
        std::error_code ignored;  // one that cannot be removed is left, as it was before
        if (entry.is_regular_file(ignored)) std::filesystem::remove(entry.path(), ignored);
    }
}

}  // namespace eng
