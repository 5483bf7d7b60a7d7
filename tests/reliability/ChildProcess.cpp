/*
 * Starts a child process with its standard input and output on pipes, then reads its lines,
 * signals it and collects its exit status. Fork and Exec both go through Start, which differs only
 * in what the child runs. Output moves from the pipe through FillBuffer into a buffer, from which
 * ReadLine cuts whole lines. The status is stored once the process has been reaped, and the
 * waiting and killing methods check it first, so the pid is not used after that.
 */
#include "reliability/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <stdexcept>

namespace reliability {
namespace {

void MakePipe(int fds[2]) {
    // Without O_CLOEXEC a program started later would inherit in[1] of an earlier child, whose
    // input would then stay open after the test closes its own end.
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
}

}  // namespace

// Forks with both pipes in place; the child runs `inChild`, which must not return.
ChildProcess ChildProcess::Start(const std::function<void()>& inChild) {
    int out[2];
    int in[2];
    MakePipe(out);
    MakePipe(in);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl took effect, no death signal will come; the changed
        // parent pid reveals that.
        if (::getppid() != parent) ::_exit(127);
        if (::dup2(out[1], STDOUT_FILENO) < 0 || ::dup2(in[0], STDIN_FILENO) < 0) ::_exit(127);
        // Fork has no exec to close these, and a child holding in[1] would never see the end of
        // its own input.
        for (const int fd : {out[0], out[1], in[0], in[1]}) ::close(fd);
        inChild();
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(in[0]);
    // A write to a child that has died then fails instead of ending the test.
    ::signal(SIGPIPE, SIG_IGN);
    return ChildProcess(pid, out[0], in[1]);
}

ChildProcess ChildProcess::Fork(const std::function<int()>& body) {
    // _exit skips the exit handlers and stdio buffers copied from the test, so body must flush
    // what it prints.
    return Start([&body] { ::_exit(body()); });
}

ChildProcess ChildProcess::Exec(const std::vector<std::string>& argv, const std::string& errFile,
                                const ExecOptions& options) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // Made before the fork: the child only calls what is safe between fork and exec.
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e) envText.emplace_back(*e);
    envText.insert(envText.end(), options.env.begin(), options.env.end());
    std::vector<char*> env;
    // Pointers are taken only once envText is complete, since growing it could move the strings.
    for (std::string& e : envText) env.push_back(e.data());
    env.push_back(nullptr);
    // Blocked before the fork, so a signal sent the moment Exec returns finds them blocked.
    sigset_t stops;
    sigset_t before;
    sigemptyset(&stops);
    for (const int stop : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stops, stop);
    if (options.stopSignalsBlocked) ::sigprocmask(SIG_BLOCK, &stops, &before);
    ChildProcess child = Start([&args, &env, &errFile, &options] {
        const int errFd = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Standard output is still the pipe here, so with errorsOnOutput errors reach the pipe
        // even when stdoutFile redirects output below.
        if (errFd < 0 || ::dup2(options.errorsOnOutput ? STDOUT_FILENO : errFd, STDERR_FILENO) < 0) ::_exit(127);
        if (!options.stdoutFile.empty()) {
            const int outFd = ::open(options.stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (outFd < 0 || ::dup2(outFd, STDOUT_FILENO) < 0) ::_exit(127);
        }
        if (options.fileSizeLimit) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{*options.fileSizeLimit, *options.fileSizeLimit};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(127);
        }
        ::execve(args[0], args.data(), env.data());
    });
    // The child keeps the blocked mask through execve; only the parent gets its earlier mask back.
    if (options.stopSignalsBlocked) ::sigprocmask(SIG_SETMASK, &before, nullptr);
    return child;
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(other.pid_), fd_(other.fd_), inFd_(other.inFd_), buffer_(std::move(other.buffer_)), status_(other.status_) {
    // The moved-from object must neither kill the process nor close its pipes.
    other.pid_ = -1;
    other.fd_ = -1;
    other.inFd_ = -1;
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0 && !status_) Kill();
    if (fd_ >= 0) ::close(fd_);
    if (inFd_ >= 0) ::close(inFd_);
}

// Reads what the pipe holds into the buffer; false at the end of the output or on time-out.
bool ChildProcess::FillBuffer(int timeoutMs) {
    pollfd ready{fd_, POLLIN, 0};
    const int polled = ::poll(&ready, 1, timeoutMs);
    // An interrupted poll counts as progress, so ReadLine works out the time left and tries again.
    if (polled < 0 && errno == EINTR) return true;
    if (polled <= 0) return false;
    char chunk[4096];
    const ssize_t got = ::read(fd_, chunk, sizeof chunk);
    if (got <= 0) return false;
    buffer_.append(chunk, static_cast<size_t>(got));
    return true;
}

void ChildProcess::WriteLine(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(inFd_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        throw std::runtime_error("the child's input is closed");
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (const size_t end = buffer_.find('\n'); end != std::string::npos) {
            // If the buffer holds "saved 4\nsav", this returns "saved 4" and "sav" waits for the
            // rest of its line.
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // A negative time-out would make poll wait forever; zero still takes output already in the
        // pipe.
        if (!FillBuffer(static_cast<int>(std::max<int64_t>(left.count(), 0)))) return std::nullopt;
    }
}

void ChildProcess::Kill() {
    if (status_) return;
    ::kill(pid_, SIGKILL);
    Wait();
}

int ChildProcess::Wait() {
    if (status_) return *status_;
    int raw = 0;
    while (::waitpid(pid_, &raw, 0) < 0 && errno == EINTR) {}
    // A body returning 3 gives 3; death by SIGKILL gives 128 + 9 = 137.
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return *status_;
}

std::optional<int> ChildProcess::Poll() {
    if (status_) return status_;
    int raw = 0;
    // WNOHANG yields 0 while the process runs, leaving the status empty.
    if (::waitpid(pid_, &raw, WNOHANG) == pid_) status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return status_;
}

int ChildProcess::WaitOrKill(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!Poll()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            Kill();
            break;
        }
        ::usleep(10000);
    }
    return *status_;
}

void ChildProcess::Signal(int signal) {
    // Until it is reaped, an ended process keeps its pid, so the signal cannot reach an unrelated
    // one.
    if (!status_) ::kill(pid_, signal);
}

std::vector<std::string> ChildProcess::RemainingLines() {
    // After the wait the process can write no more, so a zero time-out is enough; text after the
    // last newline is not returned.
    Wait();
    std::vector<std::string> lines;
    while (std::optional<std::string> line = ReadLine(std::chrono::milliseconds(0))) lines.push_back(*line);
    return lines;
}

}  // namespace reliability
