#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ringside {

struct Mesh;

/// A colour in four bytes, as vertices carry it.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color32() = default;
    constexpr Color32(const Color& c) : r(Byte(c.r)), g(Byte(c.g)), b(Byte(c.b)), a(Byte(c.a)) {}

    static constexpr std::uint8_t Byte(float share) { return static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5f); }
};

/// A corner of a flat picture. Grey and additive belong to the vertex so that they do not split a batch.
struct QuadVertex {
    Vector3 position{};
    Vector2 uv{};
    Color32 color;
    std::uint8_t grey = 0;      ///< 255 drains all colour.
    std::uint8_t additive = 0;  ///< 255 adds light instead of covering what lies behind.
};

/// Four corners in order around the edge, either way round. A triangle repeats its last corner.
using Quad = std::array<QuadVertex, 4>;

/// What the quads of one draw call have in common.
struct QuadStyle {
    enum class Space {
        Screen,  ///< Screen pixels from the lower left corner; drawn over the whole scene.
        World,   ///< World units, seen by the scene's camera; drawn after the models.
    };

    std::shared_ptr<const Texture> texture;  ///< None draws plain colour.
    Space space = Space::Screen;
    int order = 0;             ///< Within a space, lower orders are drawn first and equal ones as they were added.
    bool depthTest = false;    ///< In the world: models in front hide the quads.
    std::optional<Rect> clip;  ///< In screen pixels, whatever the space.

    bool operator==(const QuadStyle&) const = default;
};

/// A run of the frame's quads.
struct QuadBatch {
    QuadStyle style;
    int first = 0;
    int count = 0;
};

enum class Shader {
    Lit,
    Unlit,
    Sweep,  ///< Lit, with a band of light that runs across again and again.
};

/// One section of a mesh, drawn once for each copy.
struct MeshDraw {
    std::shared_ptr<const Mesh> mesh;
    int section = 0;
    int copies = 1;
    int firstPose = 0;   ///< In the frame's poses: for each copy, a matrix for each part of the mesh.
    int firstColor = 0;  ///< In the frame's palettes: a colour for each named colour of the mesh.
    Shader shader = Shader::Lit;
    Color tint;
    std::shared_ptr<const Texture> texture;
    Color outline{1, 1, 1, 0};
    float flash = 0;   ///< How much of the outline's colour washes over the surface.
    Vector3 center{};  ///< As the camera sees it.
    float radius = 0;
    bool mirrored = false;
    int order = 0;  ///< Above 0 the mesh is drawn in front of the whole scene.
};

/// Surfaces that face the sun are multiplied by one colour and the others by another, with a soft step between.
struct Lighting {
    Vector3 towardsSun{-0.2f, 0.78f, 0.6f};
    Color sun{1.06f, 1.04f, 1.0f};
    Color shade{0.81f, 0.79f, 0.89f};
};

/// A screen quad of opaque plain colour over the whole picture: what is drawn before it cannot be seen.
struct Cover {
    int quad = 0;
    int order = 0;
};

/// Everything in one picture, as plain data. Whatever draws adds itself to `Shared<Frame>()` during the draw phase.
struct Frame {
    /// Counts the frames composed in the process, so that a renderer can tell the frame after the last one it drew.
    std::uint64_t number = 0;
    int width = 0;
    int height = 0;
    float time = 0;
    Color background{0, 0, 0, 1};
    Matrix view{1};
    Matrix projection{1};
    Lighting lighting;

    std::vector<MeshDraw> meshes;
    std::vector<Matrix> poses;
    std::vector<Color> palettes;

    std::vector<Quad> quads;
    std::vector<QuadBatch> batches;
    /// The last cover to be drawn, if any; the scene and the screen quads drawn before it are left out.
    std::optional<Cover> cover;
    /// A see-through plain colour over the whole screen, at least `kDimming` opaque, veils the scene, as behind a
    /// window: its edges are then too faint to need smoothing.
    bool dimmed = false;
    static constexpr float kDimming = 0.6f;
    /// The canvas rasterised sprites new to it for this picture, as when a window comes in: the scene of the frame
    /// before may be shown again, where it was drawn and the camera has not moved, so that the picture does not pay
    /// for both.
    bool sceneAsBefore = false;

    /// How far the frame has come, so that what is added after can be taken back.
    struct Mark {
        std::size_t meshes = 0;
        std::size_t poses = 0;
        std::size_t palettes = 0;
        std::size_t quads = 0;
        std::size_t batches = 0;
        int lastBatchCount = 0;
        std::optional<Cover> cover;
        bool dimmed = false;
    };
    Mark MarkNow() const {
        return {meshes.size(), poses.size(),   palettes.size(),
                quads.size(),  batches.size(), batches.empty() ? 0 : batches.back().count,
                cover,         dimmed};
    }
    void Rewind(const Mark& mark) {
        meshes.resize(mark.meshes);
        poses.resize(mark.poses);
        palettes.resize(mark.palettes);
        quads.resize(mark.quads);
        batches.resize(mark.batches);
        if (!batches.empty()) batches.back().count = mark.lastBatchCount;
        cover = mark.cover;
        dimmed = mark.dimmed;
    }

    /// Appends a quad, to the last batch when that has the same style.
    void Add(const QuadStyle& style, const Quad& quad) {
        if (batches.empty() || batches.back().style != style) {
            batches.push_back({style, static_cast<int>(quads.size()), 0});
        }
        quads.push_back(quad);
        ++batches.back().count;
    }
};

/// What a picture cost.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Turns frames into pictures.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual DrawStats Draw(const Frame& frame) = 0;
};

}  // namespace ringside
