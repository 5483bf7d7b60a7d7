#pragma once
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace eng {

// The desktop stand-in for analytics delivery: one JSON line per event appended to
// analytics.jsonl in the data folder, {"t","frame","sdk","name","params",...}, and an
// "analytics" trace event (sdk, name, params as JSON text); a line written also goes to the
// process's DeviceOutlets where it has one (a browser's console). Keys and app ids are never
// written.
// Each line goes in one write: a write cut short (a full disk) is taken back, and a file that
// does not end in a newline gets one before the next line. Only a regular file is written,
// never one reached through a link; the first failure is logged once (each SDK's stand-in has a
// log of its own, so once for each).
class AnalyticsLog {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    explicit AnalyticsLog(const std::filesystem::path& dataDir);

    const std::filesystem::path& Path() const { return path_; }
    // extra holds further fields of the line (an object, or null for none).
    void Write(const std::string& sdk, const std::string& name, const nlohmann::ordered_json& params,
               const nlohmann::ordered_json& extra);

private:
    void Append(const std::string& sdk, const std::string& line);
    void Failed(const std::string& sdk, const std::string& why);

    std::filesystem::path path_;
    bool failureLogged_ = false;
};

}  // namespace eng
