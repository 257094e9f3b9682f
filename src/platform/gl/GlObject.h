#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

namespace ringside {

/// Owns one named OpenGL object.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &m_name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { Delete(1, &m_name); }

    operator GLuint() const { return m_name; }

private:
    GLuint m_name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Describes one attribute of the bound vertex array; bytes are read as whole numbers unless `normalized`.
template <class Vertex>
void SetAttribute(GLuint location, int size, GLenum type, bool normalized, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, normalized, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

/// As many vertices as indices of 16 bits can name; beyond them indices take 32, at twice the memory.
inline constexpr std::size_t kMostShortIndexedVertices = std::numeric_limits<std::uint16_t>::max() + std::size_t{1};

/// The type of indices that name `vertices` vertices at the least memory.
inline GLenum IndexTypeFor(std::size_t vertices) {
    return vertices <= kMostShortIndexedVertices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
}

/// The bytes of one index of that type.
inline std::size_t IndexBytes(GLenum type) {
    return type == GL_UNSIGNED_SHORT ? sizeof(std::uint16_t) : sizeof(std::uint32_t);
}

}  // namespace ringside
