#pragma once
#include <stdexcept>
#include <string>

namespace app {

// A run that cannot start (no window, no fonts): the message for standard error and the exit
// status to end with.
class StartupError : public std::runtime_error {
public:
    StartupError(int exitStatus, const std::string& message) : std::runtime_error(message), exitStatus_(exitStatus) {}
    int ExitStatus() const { return exitStatus_; }

private:
    int exitStatus_;
};

}  // namespace app
