#pragma once
#include <stdexcept>
#include <string>

namespace eng {
class RecordError;
}

// Game data that cannot be used: what() reads "<file>: <key>: <problem>". The program
// reports it and exits with status 3; no half-read table is ever kept.
class GameDataError : public std::runtime_error {
public:
    GameDataError(std::string file, std::string key, std::string problem);
    explicit GameDataError(const eng::RecordError& error);

    const std::string& File() const { return file_; }
    const std::string& Key() const { return key_; }
    const std::string& Problem() const { return problem_; }

private:
    std::string file_;
    std::string key_;
    std::string problem_;
};
