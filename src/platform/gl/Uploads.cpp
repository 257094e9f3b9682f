#include "platform/gl/Uploads.h"

#include <cstddef>
#include <span>

namespace ringside {
namespace {

/// Filtering mixes neighbours; with the opacity multiplied in, clear pixels do not darken an edge.
void Premultiply(std::span<std::uint8_t> pixels) {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned alpha = pixels[i + 3];
        if (alpha == 255) continue;
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            pixels[channel] = static_cast<std::uint8_t>((pixels[channel] * alpha + 127) / 255);
        }
    }
}

void Upload(const Texture& texture) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (texture.format == Texture::Format::Coverage) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width, texture.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                     texture.pixels.data());
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    } else {
        std::vector<std::uint8_t> pixels = texture.pixels;
        Premultiply(pixels);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
    }
    if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& values) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), GL_STATIC_DRAW);
}

}  // namespace

void Uploads::Bind(const std::shared_ptr<const Texture>& texture) {
    const auto [entry, added] = m_textures.try_emplace(texture);
    TextureCopy& copy = entry->second;
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (added || copy.revision != texture->revision) Upload(*texture);
    copy.revision = texture->revision;
}

void Uploads::Bind(const std::shared_ptr<const Mesh>& mesh) {
    const auto [entry, added] = m_meshes.try_emplace(mesh);
    const MeshCopy& copy = entry->second;
    glBindVertexArray(copy.layout);
    if (!added) return;

    Fill(GL_ARRAY_BUFFER, copy.vertices, mesh->vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh->indices);
    SetAttribute<MeshVertex>(0, 3, GL_FLOAT, false, offsetof(MeshVertex, position));
    SetAttribute<MeshVertex>(1, 2, GL_FLOAT, false, offsetof(MeshVertex, uv));
    SetAttribute<MeshVertex>(2, 4, GL_BYTE, true, offsetof(MeshVertex, normal));
    SetAttribute<MeshVertex>(3, 4, GL_BYTE, true, offsetof(MeshVertex, outward));
    SetAttribute<MeshVertex>(4, 4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, color));
    SetAttribute<MeshVertex>(5, 4, GL_UNSIGNED_BYTE, false, offsetof(MeshVertex, paletteIndex));
    SetAttribute<MeshVertex>(6, 4, GL_UNSIGNED_BYTE, false, offsetof(MeshVertex, part));
}

void Uploads::DropUnused() {
    const auto gone = [](const auto& entry) { return entry.first.expired(); };
    std::erase_if(m_textures, gone);
    std::erase_if(m_meshes, gone);
}

}  // namespace ringside
