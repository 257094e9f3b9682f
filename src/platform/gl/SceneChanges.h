#pragma once

#include "engine/render/Frame.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ringside {

/// A rectangle of whole pixels, counted from the lower left corner as OpenGL counts them; `high` lies beyond it.
struct PixelArea {
    int lowX = 0, lowY = 0, highX = 0, highY = 0;

    bool Empty() const { return highX <= lowX || highY <= lowY; }
    long long Pixels() const { return Empty() ? 0 : static_cast<long long>(highX - lowX) * (highY - lowY); }
    bool Meets(const PixelArea& other) const {
        return lowX < other.highX && other.lowX < highX && lowY < other.highY && other.lowY < highY;
    }
    PixelArea Widened(int pixels, int width, int height) const;
    static PixelArea Joined(const PixelArea& a, const PixelArea& b);
    bool operator==(const PixelArea&) const = default;
};

/// Tells which parts of a frame's scene differ from the scene drawn before. Each draw of the scene, a mesh or a batch
/// of quads in the world, has a key made of all that it draws with (mesh, poses, colours, material, texture and its
/// changes, order, and the time where a sweep of light runs) and the pixels that it can reach. A draw whose key the
/// scene before also had, as often, draws the same pixels as it did; so does every pixel that only such draws reach,
/// as long as they keep their order among themselves. The rest lies within the areas of the draws that came or went.
class SceneChanges {
public:
    /// The areas to draw again, joined into a few, for a frame whose scene is drawn over the one drawn last; none
    /// when the whole must be drawn: the first scene, another camera, light, background or size, or still draws
    /// in another order. The frame's keys are kept for the next.
    std::optional<std::vector<PixelArea>> Since(const Frame& frame);
    /// The scene drawn last is gone or was drawn over: the next is drawn whole.
    void Forget() { m_last.reset(); }

    /// Whether the draw or batch of the frame given to the last `Since` can reach a pixel of the area.
    bool MeshMeets(std::size_t draw, const PixelArea& area) const { return m_meshAreas[draw].Meets(area); }
    bool BatchMeets(std::size_t batch, const PixelArea& area) const { return m_batchAreas[batch].Meets(area); }

    /// Where the draw's pixels can lie on the frame's picture, its outline included.
    static PixelArea Reach(const Frame& frame, const MeshDraw& draw, std::optional<int> copy = std::nullopt);
    static PixelArea Reach(const Frame& frame, const QuadBatch& batch);

    /// At most this many areas are drawn again; more are joined, the pair that adds the fewest pixels first.
    static constexpr std::size_t kMostAreas = 16;
    /// The areas draw again at most this many draws in all, or as many as the scene has where it has more; more
    /// are joined too. So a picture stays within its draw calls.
    static constexpr std::size_t kMostRedrawn = 120;
    /// Nor more triangles than leave the picture within this, the frame's budget, or than the scene has where it has
    /// more.
    static constexpr std::size_t kMostTriangles = 30'000;
    /// Past this share of the picture the scene is drawn whole: each area draws again every draw that meets it.
    static constexpr double kMostShare = 0.6;

private:
    /// A copy of a mesh, or a quad of a batch: what it draws with and where.
    struct Piece {
        std::uint64_t key = 0;
        PixelArea area;
    };
    struct Drawn {
        std::uint64_t key = 0;
        /// All that the key holds but its pieces: the draw's state.
        std::uint64_t stateKey = 0;
        PixelArea area;
        /// Where the draw has copies or is a batch of quads, each of them, among the scene's pieces.
        std::size_t firstPiece = 0, endPiece = 0;
        /// What drawing it again hands the driver.
        std::size_t triangles = 0;
    };
    struct Scene {
        std::uint64_t key = 0;
        /// The meshes in the frame's order, then the world's batches, leaving out those that reach no pixel.
        std::vector<Drawn> drawn;
        std::vector<Piece> pieces;
        /// The meshes and textures named by the keys, held so that no other takes the place of one in memory, and
        /// with it its key.
        std::vector<std::shared_ptr<const void>> held;
    };

    static void Note(Scene& scene, std::uint64_t key, std::uint64_t stateKey, const PixelArea& area,
                     std::size_t triangles);

    std::optional<Scene> m_last;
    std::vector<PixelArea> m_meshAreas;
    std::vector<PixelArea> m_batchAreas;
};

}  // namespace ringside
