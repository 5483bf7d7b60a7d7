#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Writes a plain record as compact JSON, fields in the order they are added:
//   RecordWriter().Field("keys", keys).Field("values", values).Text()
//   → {"keys":["Money"],"values":[350]}
// Floats take their shortest exact decimal form; a float that is not finite is written null.
class RecordWriter {
public:
    RecordWriter& Field(const std::string& key, int32_t value);
    RecordWriter& Field(const std::string& key, float value);
    RecordWriter& Field(const std::string& key, bool value);
    RecordWriter& Field(const std::string& key, const std::string& value);
    RecordWriter& Field(const std::string& key, const char* value);
    RecordWriter& Field(const std::string& key, const std::vector<int32_t>& values);
    RecordWriter& Field(const std::string& key, const std::vector<float>& values);
    RecordWriter& Field(const std::string& key, const std::vector<std::string>& values);
    RecordWriter& Object(const std::string& key, const RecordWriter& record);
    RecordWriter& Array(const std::string& key, const std::vector<RecordWriter>& records);

    std::string Text() const { return "{" + body_ + "}"; }

private:
    RecordWriter& Raw(const std::string& key, const std::string& json);

    std::string body_;
};

}  // namespace eng
