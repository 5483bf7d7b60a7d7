#pragma once

namespace app {

// The program's exit statuses.
inline constexpr int EXIT_NORMAL = 0;
inline constexpr int EXIT_NO_WINDOW = 1;
inline constexpr int EXIT_BAD_COMMAND_LINE = 2;
inline constexpr int EXIT_BAD_GAME_DATA = 3;

}  // namespace app
