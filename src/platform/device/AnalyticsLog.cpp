#include "platform/device/AnalyticsLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/device/DeviceOutlets.h"
#include "platform/store/DataFolder.h"

namespace eng {
namespace {

// The text to append: the line and its newline, after a newline of its own when the file ends
// in a line cut short (by a full disk, or a crash of an older game).
std::string Appended(int fd, off_t size, const std::string& line) {
    char last = '\n';
    if (size > 0 && ::pread(fd, &last, 1, size - 1) != 1) last = '\n';
    return (last == '\n' ? "" : "\n") + line + "\n";
}

// One write; the part of a write cut short is taken back (if even that fails, the next line
// still starts on a line of its own).
bool WriteWhole(int fd, off_t size, const std::string& text) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written == static_cast<ssize_t>(text.size())) return true;
    const int error = written < 0 ? errno : ENOSPC;
    if (written > 0 && ::ftruncate(fd, size) != 0) {}
    errno = error;
    return false;
}

}  // namespace

AnalyticsLog::AnalyticsLog(const std::filesystem::path& dataDir) : path_(dataDir / FILE_NAME) {}

void AnalyticsLog::Write(const std::string& sdk, const std::string& name, const nlohmann::ordered_json& params,
                         const nlohmann::ordered_json& extra) {
    nlohmann::ordered_json line;
    line["t"] = std::round(Time::Now() * 1e6) / 1e6;
    line["frame"] = Time::FrameCount();
    line["sdk"] = sdk;
    line["name"] = name;
    line["params"] = params.is_null() ? nlohmann::ordered_json::object() : params;
    if (extra.is_object()) line.update(extra);
    const auto dump = [](const nlohmann::ordered_json& j) {
        return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    };
    Append(sdk, dump(line));
    Trace::Emit("analytics",
                {{"sdk", TraceText(sdk)}, {"name", TraceText(name)}, {"params", TraceText(dump(line["params"]))}});
}

// Opened per event: events are few, and each line goes to the file in one write, so a line is
// there whole or not at all.
void AnalyticsLog::Append(const std::string& sdk, const std::string& line) {
    std::error_code ignored;
    std::filesystem::create_directories(path_.parent_path(), ignored);
    // Never through a link, and never waiting on a FIFO someone put there.
    const int fd =
        ::open(path_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        Failed(sdk, errno == ELOOP ? "it is a link, which is never followed" : std::strerror(errno));
        return;
    }
    struct stat info {};
    bool written = false;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        Failed(sdk, "it is not a regular file");
    } else if (const std::string text = Appended(fd, info.st_size, line); !WriteWhole(fd, info.st_size, text)) {
        Failed(sdk, std::strerror(errno));
    } else {
        written = true;
    }
    ::close(fd);
    if (!written) return;
    if (const auto& echo = DeviceOutlets::Process().analyticsLine) echo(line);
    DataFolder::Saved();
}

void AnalyticsLog::Failed(const std::string& sdk, const std::string& why) {
    if (failureLogged_) return;
    failureLogged_ = true;
    Log("analytics: cannot write " + sdk + " events to " + path_.string() + " (" + why + "); they are not recorded");
}

}  // namespace eng
