/*
 * Maps each phase to fixed text that lives as long as the program, so callers may keep the
 * pointer.
 */
#include "flow/GamePhase.h"

const char* GamePhaseName(GamePhase phase) {
    switch (phase) {
        case GamePhase::Prepare: return "Prepare";
        case GamePhase::Start: return "Start";
        case GamePhase::Play: return "Play";
        case GamePhase::Perform: return "Perform";
        case GamePhase::Finish: return "Finish";
        case GamePhase::GameOver: return "GameOver";
        case GamePhase::DoNothing: return "DoNothing";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}
