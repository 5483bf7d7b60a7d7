/*
 * Builds the one message text that what() returns and keeps its three parts for separate reading.
 */
#include "data/GameDataError.h"

#include "platform/store/RecordError.h"

// The base class is initialised first, so the message is made while the three strings are still
// whole; the moves come after.
GameDataError::GameDataError(std::string file, std::string key, std::string problem)
    : std::runtime_error(eng::RecordError::Message(file, key, problem)),
      file_(std::move(file)),
      key_(std::move(key)),
      problem_(std::move(problem)) {}

GameDataError::GameDataError(const eng::RecordError& error)
    : GameDataError(error.File(), error.KeyPath(), error.Problem()) {}
