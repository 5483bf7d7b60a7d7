#pragma once
#include <cstdint>

// The race phase. DoNothing is defined and never entered.
enum class GamePhase : int32_t {
    Prepare = 0,
    Start = 1,
    Play = 2,
    Perform = 3,
    Finish = 4,
    GameOver = 5,
    DoNothing = 6
};

// The phase's name, as the trace writes it.
const char* GamePhaseName(GamePhase phase);
