#include "platform/gl/Uploads.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <span>
#include <stdexcept>

namespace ringside {
namespace {

/// Filtering mixes neighbours; with the opacity multiplied in, clear pixels do not darken an edge. A pixel is taken
/// whole, red and blue side by side in one number, and each product is divided by 255 and rounded without a division.
void Premultiply(std::span<std::uint8_t> pixels) {
    static_assert(std::endian::native == std::endian::little, "a pixel's bytes are read as red first");
    constexpr std::uint32_t kRedBlue = 0x00FF00FF, kHalfRedBlue = 0x00800080;
    for (std::size_t i = 0; i + 4 <= pixels.size(); i += 4) {
        std::uint32_t pixel;
        std::memcpy(&pixel, &pixels[i], 4);
        const std::uint32_t alpha = pixel >> 24;
        std::uint32_t redBlue = (pixel & kRedBlue) * alpha + kHalfRedBlue;
        redBlue = ((redBlue + ((redBlue >> 8) & kRedBlue)) >> 8) & kRedBlue;
        std::uint32_t green = ((pixel >> 8) & 0xFF) * alpha + 0x80;
        green = ((green + (green >> 8)) >> 8) & 0xFF;
        pixel = redBlue | green << 8 | alpha << 24;
        std::memcpy(&pixels[i], &pixel, 4);
    }
}

/// The whole of a texture with pixels of its own, and each level of its mipmaps made here from the one above it, a
/// texel the mean of two by two, the last row or column of an odd side left out: the driver would draw each level and
/// wait for it, a millisecond or more a texture.
void UploadWithMipmaps(const Texture& texture) {
    std::vector<std::uint8_t> above = texture.pixels;
    // Averaged with the opacity multiplied in, a clear texel adds no colour.
    Premultiply(above);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width, texture.height, GL_RGBA, GL_UNSIGNED_BYTE, above.data());
    std::vector<std::uint8_t> level;
    int width = texture.width, height = texture.height;
    for (int index = 1; width > 1 || height > 1; ++index) {
        const int levelWidth = std::max(1, width / 2), levelHeight = std::max(1, height / 2);
        level.resize(std::size_t(levelWidth) * levelHeight * 4);
        // Where a side is one texel, the two that are averaged along it are the same.
        const int right = width > 1 ? 4 : 0, below = height > 1 ? width * 4 : 0;
        for (int y = 0; y < levelHeight; ++y) {
            for (int x = 0; x < levelWidth; ++x) {
                const std::uint8_t* from = &above[(std::size_t(y) * 2 * width + std::size_t(x) * 2) * 4];
                std::uint8_t* to = &level[(std::size_t(y) * levelWidth + x) * 4];
                for (int channel = 0; channel < 4; ++channel) {
                    const int sum =
                        from[channel] + from[channel + right] + from[channel + below] + from[channel + below + right];
                    to[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
                }
            }
        }
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, levelWidth, levelHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.data());
        std::swap(above, level);
        width = levelWidth;
        height = levelHeight;
    }
}

void Upload(const Texture& texture, const Texture::Region& region) {
    // Its mipmaps are made from all of it.
    if (texture.mipmaps && !texture.pixels.empty()) return UploadWithMipmaps(texture);
    // In bands, so that a large picture needs no second copy of itself.
    constexpr int kBandHeight = 64;
    const bool hasOwnPixels = !region.pixels.empty();
    const auto rowAt = [&](int y) {
        return hasOwnPixels ? region.pixels.begin() + (y - region.top) * region.width * 4
                            : texture.pixels.begin() + (y * texture.width + region.left) * 4;
    };
    std::vector<std::uint8_t> pixels;
    const int bottom = region.top + region.height;
    for (int top = region.top; top < bottom; top += kBandHeight) {
        const int height = std::min(kBandHeight, bottom - top);
        pixels.clear();
        for (int y = top; y < top + height; ++y) {
            const auto row = rowAt(y);
            pixels.insert(pixels.end(), row, row + region.width * 4);
        }
        Premultiply(pixels);
        glTexSubImage2D(GL_TEXTURE_2D, 0, region.left, top, region.width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.data());
    }
    // Of a texture made only of its changes the driver makes them.
    if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Create(const Texture& texture) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (!texture.pixels.empty()) Upload(texture, {0, 0, texture.width, texture.height});
}

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& values) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), GL_STATIC_DRAW);
}

}  // namespace

void Uploads::Bind(const std::shared_ptr<const Texture>& texture, GLint wrap) {
    Update(texture).drawn = true;
    LetGoOfCopiedFrom();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

Uploads::TextureCopy& Uploads::Update(const std::shared_ptr<const Texture>& texture) {
    const auto [entry, added] = m_textures.try_emplace(texture);
    TextureCopy& copy = entry->second;
    glBindTexture(GL_TEXTURE_2D, copy.name);
    const std::size_t allChanges = texture->changesLetGo + texture->changes.size();
    if (added) {
        Create(*texture);
        // Pixels of its own hold all changes so far; without them, the texture is made of its changes.
        if (!texture->pixels.empty()) copy.changesSeen = allChanges;
        if (texture->pixelsLetGo) copy.incomplete = true;
    }
    // What its maker let go of before this renderer had it is drawn again, and comes as a new texture.
    if (copy.changesSeen < texture->changesLetGo) {
        copy.incomplete = true;
        copy.changesSeen = texture->changesLetGo;
    }
    const std::size_t kept = copy.changesSeen - texture->changesLetGo;
    for (const auto& region : std::span{texture->changes}.subspan(kept)) {
        const bool ownPixels = !texture->pixels.empty();
        if (!region.from && !ownPixels && region.pixels.empty()) {
            // Another renderer let go of them.
            copy.incomplete = true;
        } else if (!region.from) {
            Upload(*texture, region);
            // The page holds every picture put on it once more until its maker sees them uploaded, a picture later.
            if (m_meshData == MeshData::LetGo && !ownPixels) std::vector<std::uint8_t>().swap(region.pixels);
        } else if (!CopyAcross(region, copy.name)) {
            copy.incomplete = true;
        } else if (texture->mipmaps) {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
    }
    copy.changesSeen = allChanges;
    if (copy.incomplete) texture->wanted = true;
    texture->uploaded = true;
    texture->changesUploaded = std::max(texture->changesUploaded, allChanges);
    return copy;
}

bool Uploads::CopyAcross(const Texture::Region& region, GLuint into) {
    // The texture that holds the region may have changes still to upload, and may itself be copied from another.
    const TextureCopy& from = Update(region.from);
    glBindTexture(GL_TEXTURE_2D, into);
    if (from.incomplete) return false;
    // A page started afresh takes hundreds of pictures from the old one, so the old one stays attached between them.
    if (!m_attached) {
        GLint reading = 0;
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
        m_readingBefore = static_cast<GLuint>(reading);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_copiedFrom);
    }
    if (m_attached != from.name) {
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from.name, 0);
        m_attached = from.name;
    }
    // The pixels are copied as the driver holds them, their colour already multiplied by their opacity.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, region.left, region.top, region.fromLeft, region.fromTop, region.width,
                        region.height);
    return true;
}

void Uploads::LetGoOfCopiedFrom() {
    if (!m_attached) return;
    // Left attached, the texture would live on in the driver after its original has gone.
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_readingBefore);
    m_attached = 0;
}

GLenum Uploads::Bind(const std::shared_ptr<const Mesh>& mesh) {
    if (mesh->dataLetGo && !m_meshes.contains(mesh)) {
        throw std::logic_error("a mesh is drawn by a second renderer after the first let go of its vertices");
    }
    const auto [entry, added] = m_meshes.try_emplace(mesh);
    MeshCopy& copy = entry->second;
    glBindVertexArray(copy.layout);
    if (!added) return copy.indexType;

    Fill(GL_ARRAY_BUFFER, copy.vertices, mesh->vertices);
    copy.indexType = IndexTypeFor(mesh->vertices.size());
    if (copy.indexType == GL_UNSIGNED_SHORT) {
        Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices,
             std::vector<std::uint16_t>(mesh->indices.begin(), mesh->indices.end()));
    } else {
        Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh->indices);
    }
    SetAttribute<MeshVertex>(0, 3, GL_FLOAT, false, offsetof(MeshVertex, position));
    SetAttribute<MeshVertex>(1, 2, GL_FLOAT, false, offsetof(MeshVertex, uv));
    SetAttribute<MeshVertex>(2, 4, GL_BYTE, true, offsetof(MeshVertex, normal));
    SetAttribute<MeshVertex>(3, 4, GL_BYTE, true, offsetof(MeshVertex, outward));
    SetAttribute<MeshVertex>(4, 4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, color));
    SetAttribute<MeshVertex>(5, 4, GL_UNSIGNED_BYTE, false, offsetof(MeshVertex, paletteIndex));
    SetAttribute<MeshVertex>(6, 4, GL_UNSIGNED_BYTE, false, offsetof(MeshVertex, part));
    if (m_meshData == MeshData::LetGo) {
        // The driver has its copy, and the sections, parts and materials are all that the painters read. Swapped with
        // empty ones, the vectors give their memory back; cleared, they would keep it.
        std::vector<MeshVertex>().swap(mesh->vertices);
        std::vector<std::uint32_t>().swap(mesh->indices);
        mesh->dataLetGo = true;
    }
    return copy.indexType;
}

void Uploads::DropRetired() {
    // A page that started afresh would otherwise stay in the driver beside the new one until its maker has seen the
    // copies done, a picture later. Should a copy from it still be wanted, the texture copied into is drawn again.
    for (auto entry = m_textures.begin(); entry != m_textures.end();) {
        const std::shared_ptr<const Texture> texture = entry->first.lock();
        entry = texture && texture->retired && !entry->second.drawn ? m_textures.erase(entry) : std::next(entry);
    }
}

void Uploads::DropUnused() {
    const auto gone = [](const auto& entry) { return entry.first.expired(); };
    std::erase_if(m_textures, gone);
    std::erase_if(m_meshes, gone);
    for (auto& [texture, copy] : m_textures) copy.drawn = false;
}

}  // namespace ringside
