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
using TraceValue = std::variant<bool, int64_t, double, std::string>;
using TraceFields = std::vector<std::pair<std::string, TraceValue>>;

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

}  // namespace eng
