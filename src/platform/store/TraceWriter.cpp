/*
 * Turns trace events into single-line JSON objects and writes them to a C stream. Write takes the
 * current time and frame and has FormatLine put them first with the event name, after which
 * AddFields and ToJson append the fields. A failed write is not reported at once: its errno waits
 * in error_ until Flush hands it to the caller.
 */
#include "platform/store/TraceWriter.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace eng {
namespace {

// Declared ahead because it and ToJson call each other: a list value holds records with fields of
// their own.
void AddFields(nlohmann::ordered_json& object, const TraceFields& fields);

nlohmann::ordered_json ToJson(const TraceValue& value) {
    return std::visit(
        [](const auto& v) {
            // A list becomes an array with one object per record, to any depth of nesting; other
            // values convert directly.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, TraceList>) {
                nlohmann::ordered_json array = nlohmann::ordered_json::array();
                for (const TraceRecord& record : v) {
                    nlohmann::ordered_json object = nlohmann::ordered_json::object();
                    AddFields(object, record.fields);
                    array.push_back(std::move(object));
                }
                return array;
            } else {
                return nlohmann::ordered_json(v);
            }
        },
        value);
}

// Fields keep the order they are added in. A name already in the object has its value replaced, so
// a field called "t", "frame" or "event" would overwrite the line's own entry.
void AddFields(nlohmann::ordered_json& object, const TraceFields& fields) {
    // Not a structured binding: clang before 16 (the Android NDK's too) cannot capture one.
    for (const auto& field : fields) object[field.first] = ToJson(field.second);
}

}  // namespace

std::unique_ptr<TraceWriter> TraceWriter::Open(const std::string& path, std::string* errorOut) {
    if (path == "-") return std::unique_ptr<TraceWriter>(new TraceWriter(stdout, false, "standard output"));
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        if (errorOut) *errorOut = "cannot open trace file '" + path + "': " + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<TraceWriter>(new TraceWriter(file, true, "'" + path + "'"));
}

TraceWriter::~TraceWriter() {
    // Standard output was not opened here, so it is flushed but left open.
    if (owned_) {
        std::fclose(file_);
    } else {
        std::fflush(file_);
    }
}

std::string TraceWriter::FormatLine(double t, int64_t frame, const std::string& event, const TraceFields& fields) {
    nlohmann::ordered_json line;
    // Game seconds to the microsecond keep lines short and runs comparable byte for byte.
    line["t"] = std::round(t * 1e6) / 1e6;
    line["frame"] = frame;
    line["event"] = event;
    AddFields(line, fields);
    // Bytes that are not valid UTF-8 are replaced, as the default handler would throw on them. The
    // indent of -1 keeps the object on one line.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string TraceWriter::FormatFields(const TraceFields& fields) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    AddFields(object, fields);
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void TraceWriter::Write(const std::string& event, const TraceFields& fields) {
    const std::string text = FormatLine(Time::Now(), Time::FrameCount(), event, fields);
    const bool ok = std::fputs(text.c_str(), file_) >= 0 && std::fputc('\n', file_) != EOF;
    // Only the first errno is kept, so later failures do not hide the cause.
    if (!ok && error_ == 0) error_ = errno;
}

bool TraceWriter::Flush(std::string& error) {
    if (std::fflush(file_) != 0 && error_ == 0) error_ = errno;
    // Covers a stream marked as failed while errno gave no reason. error_ is not cleared, so after
    // one failure each later Flush returns false too.
    if (error_ == 0 && std::ferror(file_)) error_ = EIO;
    if (error_ == 0) return true;
    error = "cannot write the trace to " + name_ + ": " + std::strerror(error_);
    return false;
}

}  // namespace eng
