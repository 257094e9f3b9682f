/*
 * Compiles a vertex and a fragment shader, links them into one GL program and sets its uniforms by
 * name. Every Set writes to whichever program is current in the context, so Use must come first.
 * Locations are looked up on first use and kept with the program.
 */
#include "platform/gl/Program.h"

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace ringside {
namespace {

constexpr GLsizei kLogSize = 2048;

// GLSL ES accepts the version line only at the very start, so the defines follow it. They must end
// in a line break, or the body's first line would join the last define.
void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}{}", defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    char log[kLogSize] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, kLogSize, nullptr, log);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: while it is attached, the program keeps it alive.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(fmt::format("a shader does not compile: {}", log));
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : m_program(glCreateProgram()) {
    Attach(m_program, GL_VERTEX_SHADER, defines, vertexSource);
    Attach(m_program, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(m_program);

    GLint linked = GL_FALSE;
    char log[kLogSize] = "";
    glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(m_program, kLogSize, nullptr, log);
    if (!linked) throw std::runtime_error(fmt::format("two shaders do not link: {}", log));
}

Program::~Program() {
    glDeleteProgram(m_program);
}

// A name that the linked program lacks is kept as -1, which glUniform calls ignore without an
// error. The map's keys are views, so the name's characters must outlive the program.
GLint Program::Location(std::string_view name) {
    const auto [entry, added] = m_locations.try_emplace(name);
    if (added) entry->second = glGetUniformLocation(m_program, name.data());
    return entry->second;
}

void Program::Set(std::string_view name, int value) {
    glUniform1i(Location(name), value);
}

void Program::Set(std::string_view name, float value) {
    glUniform1f(Location(name), value);
}

void Program::Set(std::string_view name, Vector3 value) {
    glUniform3f(Location(name), value.x, value.y, value.z);
}

void Program::Set(std::string_view name, const Color& value) {
    glUniform4f(Location(name), value.r, value.g, value.b, value.a);
}

void Program::Set(std::string_view name, const Matrix& value) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

// The count is in vectors, not floats: 64 poses of three rows each make 192.
void Program::Set(std::string_view name, std::span<const Vector4> values) {
    if (!values.empty()) glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values[0].x);
}

void Program::Set(std::string_view name, std::span<const Color> values) {
    if (!values.empty()) glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values[0].r);
}

}  // namespace ringside
