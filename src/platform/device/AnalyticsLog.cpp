#include "platform/device/AnalyticsLog.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"

namespace eng {

AnalyticsLog::AnalyticsLog(const std::filesystem::path& dataDir) : path_(dataDir / FILE_NAME) {}

void AnalyticsLog::Write(const std::string& sdk, const std::string& name, const nlohmann::ordered_json& params,
                         const nlohmann::ordered_json& extra) {
    nlohmann::ordered_json line;
    line["t"] = std::round(Time::Now() * 1e6) / 1e6;
    line["frame"] = Time::FrameCount();
    line["sdk"] = sdk;
    line["name"] = name;
    line["params"] = params.is_null() ? nlohmann::ordered_json::object() : params;
    if (extra.is_object()) line.update(extra);
    const auto dump = [](const nlohmann::ordered_json& j) {
        return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    };
    Append(dump(line));
    Trace::Emit("analytics", {{"sdk", TraceText(sdk)}, {"name", TraceText(name)}, {"params", TraceText(dump(line["params"]))}});
}

// Opened per event: events are few, and each line reaches the disk whole before the next.
void AnalyticsLog::Append(const std::string& line) {
    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);
    std::ofstream file(path_, std::ios::app | std::ios::binary);
    file << line << '\n';
    file.flush();
    if (file || failureLogged_) return;
    failureLogged_ = true;
    Log("analytics: cannot write " + path_.string() + "; events are not recorded");
}

}  // namespace eng
