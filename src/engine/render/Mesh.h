#pragma once

#include "engine/core/Math.h"
#include "engine/render/Frame.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ringside {

/// A vertex as the renderer reads it. Its colour is `color` plus a share of two palette colours, which is what lets
/// instances in different colours use one mesh.
struct MeshVertex {
    static constexpr float kFullShare = 127;

    Vector3 position{};
    Vector2 uv{};
    std::array<std::int8_t, 4> normal{};
    /// The mean normal of all faces that meet here, along which an outline swells without cracking.
    std::array<std::int8_t, 4> outward{};
    Color32 color;
    std::array<std::uint8_t, 2> paletteIndex{};
    std::array<std::uint8_t, 2> paletteShare{};
    std::uint8_t part = 0;
    std::uint8_t glow = 0;
    std::uint8_t additive = 0;
};

/// The triangles that one draw call can take.
struct MeshSection {
    int material = 0;
    bool translucent = false;
    int firstIndex = 0;
    int indexCount = 0;
};

/// A rigid piece of a mesh, and the box around it in the space of the node that it follows.
struct MeshPart {
    std::string node;  ///< Empty for the first part, which follows the model's own node.
    Vector3 center{};
    Vector3 halfSize{};
};

/// A model's triangles, clockwise when seen from outside. Shared by all its instances and never changed, but for
/// the vertices and indices: a renderer that alone draws the meshes of its game lets go of them once it holds its own
/// copy, as the game's window does.
struct Mesh {
    static constexpr int kMaxParts = 32;
    static constexpr int kMaxColors = 16;

    mutable std::vector<MeshVertex> vertices;
    mutable std::vector<std::uint32_t> indices;
    std::vector<MeshSection> sections;
    std::vector<MeshPart> parts;
    /// The path of each material's texture; empty for none.
    std::vector<std::string> materials;
    std::vector<std::string> colorNames;
    std::vector<Color> colors;
    /// Whether a renderer has let go of the vertices and indices; no other renderer can draw the mesh then.
    mutable bool dataLetGo = false;
};

}  // namespace ringside
