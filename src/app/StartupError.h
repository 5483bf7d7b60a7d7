#pragma once
#include <stdexcept>
#include <string>

namespace app {

// A run that cannot start (no window, no fonts, a data folder in use): the message for standard
// error and the exit status to end with. `forPlayer`: in window mode the message is shown in a
// box too, since the player started the game and would otherwise see nothing.
class StartupError : public std::runtime_error {
public:
    StartupError(int exitStatus, const std::string& message, bool forPlayer = false)
        : std::runtime_error(message), exitStatus_(exitStatus), forPlayer_(forPlayer) {}
    int ExitStatus() const { return exitStatus_; }
    bool ForPlayer() const { return forPlayer_; }

private:
    int exitStatus_;
    bool forPlayer_;
};

}  // namespace app
