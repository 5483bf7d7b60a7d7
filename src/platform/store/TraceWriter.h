#pragma once
#include <cstdio>
#include <memory>
#include <string>

#include "platform/core/Trace.h"

namespace eng {

// Writes trace events and log lines as JSON Lines:
// {"t":<game seconds>,"frame":<n>,"event":"<kind>",...fields}. "-" is standard output.
// Lines wait in the file's buffer until Flush, which the program calls once a frame, so a
// trace can be read while the game runs without a write per event.
class TraceWriter {
public:
    // Returns null (with errorOut set) when the file cannot be opened.
    static std::unique_ptr<TraceWriter> Open(const std::string& path, std::string* errorOut);
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    void Write(const std::string& event, const TraceFields& fields);
    // Pushes what is buffered out; false, with why in `error`, when any line written so far
    // has not reached the file (a full disk).
    bool Flush(std::string& error);
    static std::string FormatLine(double t, int64_t frame, const std::string& event, const TraceFields& fields);
    // The fields alone as one JSON object.
    static std::string FormatFields(const TraceFields& fields);

private:
    TraceWriter(std::FILE* file, bool owned, std::string name) : file_(file), owned_(owned), name_(std::move(name)) {}
    std::FILE* file_;
    bool owned_;
    std::string name_;  // for messages: the path, or "standard output"
    int error_ = 0;     // errno of the first failed write
};

}  // namespace eng
