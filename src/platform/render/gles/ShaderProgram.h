#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace Platform {

/// The pair shaders/NAME.vert and shaders/NAME.frag. The setters act on the program in use, and take literal names.
class ShaderProgram {
public:
    /// Throws when a file is missing or does not compile.
    explicit ShaderProgram(const std::string& name, const std::string& defines = "");
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    void Use() const;
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, Vec2 value);
    void Set(std::string_view uniform, Vec3 value);
    void Set(std::string_view uniform, Vec4 value);
    void Set(std::string_view uniform, Color rgb) { Set(uniform, Vec3(rgb.r, rgb.g, rgb.b)); }
    void Set(std::string_view uniform, const Mat4& value) { Set(uniform, std::span(&value, 1)); }
    void Set(std::string_view uniform, std::span<const Mat4> values);

private:
    int Locate(std::string_view uniform);

    unsigned _program;
    std::unordered_map<std::string_view, int> _locations;
};

}
