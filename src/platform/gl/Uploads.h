#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "platform/gl/GlObject.h"

#include <map>
#include <memory>

namespace ringside {

/// The graphics driver's copies of textures and meshes, each kept for as long as its original lives.
class Uploads {
public:
    /// Whether the meshes' own vertices and indices, and the pixels of the changes of a texture without pixels of its
    /// own (a page of sprites), go once they are uploaded, where no other renderer draws them.
    enum class MeshData { Kept, LetGo };

    explicit Uploads(MeshData meshData = MeshData::Kept) : m_meshData(meshData) {}

    /// `wrap` says what lies beyond the edges. A region that another texture holds is copied across from its copy,
    /// and a texture whose regions cannot all be had is marked `wanted`.
    void Bind(const std::shared_ptr<const Texture>& texture, GLint wrap);
    /// Throws for a mesh whose vertices another renderer has let go of. Says the type of the indices in the driver's
    /// copy: 16 bits wherever they can name every vertex, at half the memory.
    GLenum Bind(const std::shared_ptr<const Mesh>& mesh);
    /// At the start of a picture.
    void DropUnused();
    /// Once the textures of the picture are up to date: lets go of the copies of retired textures that it does not
    /// draw.
    void DropRetired();

private:
    struct TextureCopy {
        GlTexture name;
        std::size_t changesSeen = 0;
        /// Met after its maker let go of what it needed: some of it was never had.
        bool incomplete = false;
        /// Bound to be drawn in this picture, not only copied from.
        bool drawn = false;
    };
    struct MeshCopy {
        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
        GLenum indexType = GL_UNSIGNED_INT;
    };

    /// Brings the driver's copy up to date with the texture's changes, and leaves it bound.
    TextureCopy& Update(const std::shared_ptr<const Texture>& texture);
    /// Copies the region from its texture's copy into the other; false where that copy lacks it.
    bool CopyAcross(const Texture::Region& region, GLuint into);
    /// Once the copies across are done.
    void LetGoOfCopiedFrom();

    MeshData m_meshData;
    /// Reads the texture from which a region is copied.
    GlFramebuffer m_copiedFrom;
    /// The texture attached to it, and what was read before.
    GLuint m_attached = 0;
    GLuint m_readingBefore = 0;
    std::map<std::weak_ptr<const Texture>, TextureCopy, std::owner_less<>> m_textures;
    std::map<std::weak_ptr<const Mesh>, MeshCopy, std::owner_less<>> m_meshes;
};

}  // namespace ringside
