#pragma once

namespace app {

// The program's exit statuses.
inline constexpr int EXIT_NORMAL = 0;
inline constexpr int EXIT_NO_WINDOW = 1;
inline constexpr int EXIT_BAD_COMMAND_LINE = 2;
inline constexpr int EXIT_BAD_GAME_DATA = 3;
// The run played, but its last save of the settings failed: progress since the last good save
// is not on disk (the summary says "saved":false).
inline constexpr int EXIT_NOT_SAVED = 4;
// The run played, but an output it was asked for could not be written: the --screenshot, the
// --trace or the summary itself.
inline constexpr int EXIT_OUTPUT_FAILED = 5;
// A --replay left its recording: the message says at which frame.
inline constexpr int EXIT_REPLAY_DIVERGED = 6;

}  // namespace app
