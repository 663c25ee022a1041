/*
 * Builds a program from a vertex and a fragment source and passes values to it. The constructor
 * compiles both stages, links them, and throws with the first line of the driver's log when a step
 * fails. After Use, the setters find their uniform through Locate, which asks OpenGL once for a
 * name and then answers from its map.
 */
#include "platform/render/gles/ShaderProgram.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>

#include "platform/system/Assets.h"

namespace Platform {
namespace {

using InfoLog = std::array<char, 512>;

[[noreturn]] void Fail(const std::string& name, const InfoLog& log) {
    const std::string reason(log.data());
    throw std::runtime_error("The shader " + name + " could not be built: " + reason.substr(0, reason.find('\n')));
}

void Attach(GLuint program, GLenum stage, const std::string& file, const std::string& defines) {
    // The version must stand on the first line. Counting starts again after the defines, so that
    // an error names the line in the file itself; defines that are not empty must end in a
    // newline, or the directive after them would not start a line.
    const std::string source =
        "#version 300 es\nprecision highp float;\n" + defines + "#line 1\n" + Assets::Read("shaders/" + file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion, so its status and log can still be read
    // below.
    glDeleteShader(shader);

    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled) return;
    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    Fail(file, log);
}

}

ShaderProgram::ShaderProgram(const std::string& name, const std::string& defines) : _program(glCreateProgram()) {
    Attach(_program, GL_VERTEX_SHADER, name + ".vert", defines);
    Attach(_program, GL_FRAGMENT_SHADER, name + ".frag", defines);
    glLinkProgram(_program);

    GLint isLinked = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    InfoLog log{};
    glGetProgramInfoLog(_program, log.size(), nullptr, log.data());
    Fail(name, log);
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(_program); }

void ShaderProgram::Use() const { glUseProgram(_program); }
void ShaderProgram::Set(std::string_view uniform, int value) { glUniform1i(Locate(uniform), value); }
void ShaderProgram::Set(std::string_view uniform, float value) { glUniform1f(Locate(uniform), value); }
void ShaderProgram::Set(std::string_view uniform, Vec2 value) { glUniform2fv(Locate(uniform), 1, &value.x); }
void ShaderProgram::Set(std::string_view uniform, Vec3 value) { glUniform3fv(Locate(uniform), 1, &value.x); }
void ShaderProgram::Set(std::string_view uniform, Vec4 value) { glUniform4fv(Locate(uniform), 1, &value.x); }

void ShaderProgram::Set(std::string_view uniform, std::span<const Mat4> values) {
    glUniformMatrix4fv(Locate(uniform), static_cast<GLsizei>(values.size()), GL_FALSE, &values.front()[0].x);
}

// The map keeps views, not copies, so the characters of a name must outlive the program object. An
// unknown name gives -1, which is kept too and which the glUniform calls ignore.
int ShaderProgram::Locate(std::string_view uniform) {
    const auto [entry, isNew] = _locations.try_emplace(uniform);
    if (isNew) entry->second = glGetUniformLocation(_program, std::string(uniform).c_str());
    return entry->second;
}

}
