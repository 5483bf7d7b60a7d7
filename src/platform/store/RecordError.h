#pragma once
#include <stdexcept>
#include <string>

namespace eng {

// A record text that could not be read: which file, where in it ("levels[2].id", empty for
// the whole text) and what is wrong. what() gives "<file>: <key path>: <problem>".
class RecordError : public std::runtime_error {
public:
    RecordError(std::string file, std::string keyPath, std::string problem);

    const std::string& File() const { return file_; }
    const std::string& KeyPath() const { return keyPath_; }
    const std::string& Problem() const { return problem_; }

    static std::string Message(const std::string& file, const std::string& keyPath, const std::string& problem);

private:
    std::string file_;
    std::string keyPath_;
    std::string problem_;
};

}  // namespace eng
