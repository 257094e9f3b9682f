#pragma once

#include "engine/core/Math.h"

#include <GLES3/gl3.h>

#include <span>
#include <string_view>
#include <unordered_map>

namespace ringside {

/// A linked pair of shaders. Uniform names must be string literals.
class Program {
public:
    /// Both sources are compiled after the given preprocessor lines. Throws with the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void Use() const { glUseProgram(m_program); }

    void Set(std::string_view name, int value);
    void Set(std::string_view name, float value);
    void Set(std::string_view name, Vector3 value);
    void Set(std::string_view name, const Color& value);
    void Set(std::string_view name, const Matrix& value);
    void Set(std::string_view name, std::span<const Vector4> values);
    void Set(std::string_view name, std::span<const Color> values);

private:
    GLint Location(std::string_view name);

    GLuint m_program = 0;
    std::unordered_map<std::string_view, GLint> m_locations;
};

}  // namespace ringside
