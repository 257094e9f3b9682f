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
    /// Whether the meshes' own vertices and indices go once they are uploaded, where no other renderer draws them.
    enum class MeshData { Kept, LetGo };

    explicit Uploads(MeshData meshData = MeshData::Kept) : m_meshData(meshData) {}

    /// `wrap` says what lies beyond the edges.
    void Bind(const std::shared_ptr<const Texture>& texture, GLint wrap);
    /// Throws for a mesh whose vertices another renderer has let go of.
    void Bind(const std::shared_ptr<const Mesh>& mesh);
    void DropUnused();

private:
    struct TextureCopy {
        GlTexture name;
        std::size_t changesSeen = 0;
    };
    struct MeshCopy {
        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
    };

    MeshData m_meshData;
    std::map<std::weak_ptr<const Texture>, TextureCopy, std::owner_less<>> m_textures;
    std::map<std::weak_ptr<const Mesh>, MeshCopy, std::owner_less<>> m_meshes;
};

}  // namespace ringside
