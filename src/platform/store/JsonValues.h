#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// Helpers shared by the store's JSON readers; platform code only.
namespace eng::json_values {

// The value as a 32-bit signed integer, if it is a JSON integer in that range.
std::optional<int32_t> AsInt32(const nlohmann::json& value);
// The value as a finite 32-bit float, if it is a JSON number in that range.
std::optional<float> AsFloat(const nlohmann::json& value);
// "string", "object", or the number or literal itself, shortened: for error messages.
std::string Describe(const nlohmann::json& value);
// Compact text; bytes that are not UTF-8 are replaced instead of failing.
std::string Dump(const nlohmann::json& value);

}  // namespace eng::json_values
