/*
 * Converts JSON values strictly, with nullopt for a wrong type or range instead of an exception or
 * a wrapped number, and turns values into text for messages.
 */
#include "platform/store/JsonValues.h"

#include <cmath>
#include <limits>

namespace eng::json_values {
namespace {
constexpr size_t MAX_DESCRIBED = 40;
}

std::optional<int32_t> AsInt32(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const auto v = value.get<uint64_t>();
        // Checked while still unsigned: 2147483648 is refused here, not wrapped to a negative
        // number.
        if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
        return static_cast<int32_t>(v);
    }
    // A number written as 3.0 is a float to the parser and is refused, though its value is whole.
    if (!value.is_number_integer()) return std::nullopt;
    const auto v = value.get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(v);
}

std::optional<float> AsFloat(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    const auto v = static_cast<float>(value.get<double>());
    // 1e39 fits a double but becomes infinite as a float.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::string Describe(const nlohmann::json& value) {
    // Strings and containers can be long, so only their type is named; for null the type name is
    // already the literal.
    if (value.is_structured() || value.is_string() || value.is_null()) return value.type_name();
    std::string text = Dump(value);
    if (text.size() > MAX_DESCRIBED) text = text.substr(0, MAX_DESCRIBED) + "...";
    return std::string(value.type_name()) + " " + text;
}

std::string Dump(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace eng::json_values
