/*
 * Joins the three parts into the text of what() and also keeps each one.
 */
#include "platform/store/RecordError.h"

namespace eng {

// The base is initialised before the members, so Message reads the strings before they are moved
// from.
RecordError::RecordError(std::string file, std::string keyPath, std::string problem)
    : std::runtime_error(Message(file, keyPath, problem)),
      file_(std::move(file)),
      keyPath_(std::move(keyPath)),
      problem_(std::move(problem)) {}

std::string RecordError::Message(const std::string& file, const std::string& keyPath, const std::string& problem) {
    return file + ": " + (keyPath.empty() ? std::string("(whole text)") : keyPath) + ": " + problem;
}

}  // namespace eng
