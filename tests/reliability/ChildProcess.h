#pragma once
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace reliability {

// How a program is started, beyond its arguments.
struct ExecOptions {
    // "NAME=value" entries added to the environment.
    std::vector<std::string> env;
    // RLIMIT_FSIZE in bytes: a write past it fails as on a full disk (EFBIG, SIGXFSZ ignored).
    std::optional<uint64_t> fileSizeLimit;
    // SIGINT, SIGTERM and SIGHUP blocked, as a parent may start a program.
    bool stopSignalsBlocked = false;
    // Standard error on the output pipe too (the error file is left empty): for runs whose
    // files cannot grow.
    bool errorsOnOutput = false;
    // Standard output goes to this file (say /dev/full) instead of the pipe.
    std::string stdoutFile;
};

// A process the test starts and may kill: a forked copy of the test running `body`, or a
// program. Its standard input and output are pipes, read line by line; it is killed when
// the test process ends, however that happens.
class ChildProcess {
public:
    // Forks; the child runs `body` with its standard output on the pipe and never returns
    // (it _exits with body's result).
    static ChildProcess Fork(const std::function<int()>& body);
    // Runs `argv[0]` with `argv`; standard error goes to `errFile`.
    static ChildProcess Exec(const std::vector<std::string>& argv, const std::string& errFile,
                             const ExecOptions& options = {});

    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&&) = delete;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // The next whole line of output, without its newline; empty when the process ended or
    // `timeout` passed first.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
    // Writes `line` and a newline to its standard input.
    void WriteLine(const std::string& line);
    // SIGKILL, then waits for the process; every line written before the kill stays readable.
    void Kill();
    // Waits for the process to end; its exit status, or 128 + the signal that ended it.
    int Wait();
    // The exit status when the process has ended, without waiting.
    std::optional<int> Poll();
    // Waits at most `timeout`, then kills it: 128 + 9 tells a process that did not end.
    int WaitOrKill(std::chrono::milliseconds timeout);
    // Sends `signal` (the process may have ended already).
    void Signal(int signal);
    pid_t Pid() const { return pid_; }
    // Every line still in the pipe once the process has ended.
    std::vector<std::string> RemainingLines();

private:
    ChildProcess(pid_t pid, int readFd, int writeFd) : pid_(pid), fd_(readFd), inFd_(writeFd) {}
    static ChildProcess Start(const std::function<void()>& inChild);
    bool FillBuffer(int timeoutMs);

    pid_t pid_ = -1;
    int fd_ = -1;
    int inFd_ = -1;
    std::string buffer_;
    std::optional<int> status_;
};

}  // namespace reliability
