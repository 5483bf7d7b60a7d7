#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

// Structured events of the run ("scene", "phase", "shift", ...). Game code emits them; the
// program's trace writer (if any) turns them into JSON lines with the game time and frame.
// A field may hold a list of records, for an event that lists things of one shape (the shifts
// of a timeslip).
struct TraceRecord;
using TraceList = std::vector<TraceRecord>;
using TraceValue = std::variant<bool, int64_t, double, std::string, TraceList>;
using TraceFields = std::vector<std::pair<std::string, TraceValue>>;
struct TraceRecord {
    TraceFields fields;

    friend bool operator==(const TraceRecord&, const TraceRecord&) = default;
};

class Trace {
public:
    static void Emit(const std::string& event, TraceFields fields = {});
    static void SetListener(std::function<void(const std::string&, const TraceFields&)> listener);
    static bool Enabled();
};

inline TraceValue TraceInt(int64_t v) { return TraceValue(v); }
inline TraceValue TraceNumber(double v) { return TraceValue(v); }
inline TraceValue TraceText(std::string v) { return TraceValue(std::move(v)); }
inline TraceValue TraceBool(bool v) { return TraceValue(v); }
inline TraceValue TraceRecords(TraceList v) { return TraceValue(std::move(v)); }

}  // namespace eng
