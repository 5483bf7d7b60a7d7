#pragma once
#include <string>
#include <unordered_map>

#include "platform/math/Math.h"

namespace eng {

// A linked GLSL ES program. Every source must start with "#version 300 es": nothing above
// ES 3.0 may be used, so the same shaders run on the phone.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ShaderProgram(ShaderProgram&& other) noexcept;
    ShaderProgram& operator=(ShaderProgram&& other) noexcept;
    ~ShaderProgram();

    // False with the compile or link log (prefixed by name) in log.
    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource, std::string* log);
    bool Valid() const { return id_ != 0; }
    void Use() const;

    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, const Vec2& value);
    void Set(const char* uniform, const Vec3& value);
    void Set(const char* uniform, const Vec4& value);
    void Set(const char* uniform, const glm::mat3& value);
    void Set(const char* uniform, const Mat4& value);

private:
    int Location(const char* uniform);
    void Release();

    unsigned id_ = 0;
    std::unordered_map<std::string, int> locations_;
};

}  // namespace eng
