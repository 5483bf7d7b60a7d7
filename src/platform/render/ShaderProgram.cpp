/*
 * Compiles a vertex and a fragment source, links them into one GL program and sets its uniforms by
 * name. Build runs both sources through Compile, and id_ is stored only once linking has
 * succeeded, so a nonzero id_ means a usable program. Uniform locations are cached by name for as
 * long as that program lives; Release drops the program and the cache together. Build comes first,
 * then Use, then Set, because glUniform calls write to whichever program is current.
 */
#include "platform/render/ShaderProgram.h"

#include <cstring>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/Gl.h"

namespace eng {

namespace {

constexpr const char* REQUIRED_VERSION = "#version 300 es";

std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    // GL counts the terminating null in this length, so the buffer below has room for it. Zero
    // means there is no log and gives an empty string.
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::string text(static_cast<size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) glGetShaderInfoLog(shader, length, nullptr, text.data());
    return text;
}

std::string ProgramLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string text(static_cast<size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) glGetProgramInfoLog(program, length, nullptr, text.data());
    return text;
}

GLuint Compile(GLenum stage, const char* source, const std::string& what, std::string* log) {
    // The comparison starts at the first byte, so even a newline or a space ahead of #version
    // fails here, before any GL object exists.
    if (std::strncmp(source, REQUIRED_VERSION, std::strlen(REQUIRED_VERSION)) != 0) {
        if (log) *log = what + ": source must start with " + REQUIRED_VERSION;
        return 0;
    }
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        if (log) *log = what + " failed to compile:\n" + ShaderLog(shader);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(ShaderProgram&& other) noexcept : id_(other.id_), locations_(std::move(other.locations_)) {
    // With its id zeroed, the moved-from object's destructor deletes nothing and the program has a
    // single owner.
    other.id_ = 0;
}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
    if (this != &other) {
        Release();
        id_ = other.id_;
        locations_ = std::move(other.locations_);
        other.id_ = 0;
    }
    return *this;
}

ShaderProgram::~ShaderProgram() { Release(); }

void ShaderProgram::Release() {
    if (id_ != 0) glDeleteProgram(id_);
    id_ = 0;
    locations_.clear();
}

bool ShaderProgram::Build(const std::string& name, const char* vertexSource, const char* fragmentSource,
                          std::string* log) {
    // The old program goes first, so a failed rebuild leaves the object invalid instead of still
    // drawing with the previous shaders.
    Release();
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, name + " vertex shader", log);
    if (vs == 0) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, name + " fragment shader", log);
    if (fs == 0) {
        glDeleteShader(vs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL only marks an attached shader for deletion, so the program keeps both until it is deleted
    // itself.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        if (log) *log = name + " failed to link:\n" + ProgramLog(program);
        glDeleteProgram(program);
        return false;
    }
    id_ = program;
    return true;
}

void ShaderProgram::Use() const { glUseProgram(id_); }

// A name the linked program does not use gets -1, which is cached like any other location;
// glUniform calls silently ignore -1.
int ShaderProgram::Location(const char* uniform) {
    auto found = locations_.find(uniform);
    if (found != locations_.end()) return found->second;
    int location = glGetUniformLocation(id_, uniform);
    locations_.emplace(uniform, location);
    return location;
}

void ShaderProgram::Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
void ShaderProgram::Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
void ShaderProgram::Set(const char* uniform, const Vec2& value) {
    glUniform2fv(Location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* uniform, const Vec3& value) {
    glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* uniform, const Vec4& value) {
    glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* uniform, const glm::mat3& value) {
    glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* uniform, const Mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace eng
