#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Engine.h"

namespace eng {

// Keeps every other copy of the game off a data folder: an exclusive lock on the folder itself,
// held as long as this lives. The system drops it when the process ends, however it ends, so a
// killed copy never leaves the folder locked. As an engine service it is added before every
// service that touches the folder; the engine lets services go in the reverse order.
class DataFolderLock : public EngineService {
public:
    enum class Outcome {
        Held,
        // Another process holds the folder; `problem` reads "another copy of the game".
        Busy,
        // The folder cannot be opened or locked (gone, no permission, a file system without
        // locks): the game runs without the lock rather than not at all.
        Unavailable,
    };

    // Tries once, without waiting: the lock when Held, else null with why in `problem`.
    static std::unique_ptr<DataFolderLock> Take(const std::filesystem::path& folder, Outcome& outcome,
                                                std::string& problem);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock() override;

    bool Held() const { return fd_ >= 0; }

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}

    int fd_;
};

}  // namespace eng
