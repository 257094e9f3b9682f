#pragma once

#include "engine/render/Frame.h"
#include "platform/gl/Program.h"
#include "platform/gl/QuadPainter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ringside {

/// Keeps the canvas of the last picture composed on a layer of its own, so that a picture whose canvas differs only
/// here and there draws again only the tiles where it differs, and lays the layer over the scene where anything is.
/// What differs is found tile by tile: a tile is drawn again where the quads that may touch it, in the order in which
/// they are drawn, differ in anything from those before: a corner, a colour, the grey, the light, the picture or the
/// clip, or a change written to the picture since. So any change that shows is drawn again where it shows.
/// Where most of the canvas differs, as while the tower scrolls, it is drawn straight onto the picture instead.
class CanvasLayer {
public:
    /// The tiles in which the layer is compared and drawn again, in pixels.
    static constexpr int kTile = 32;

    CanvasLayer();

    /// Draws the frame's screen quads onto the bound target, `canvas`, which the caller has prepared.
    void Draw(const Frame& frame, GLuint canvas, QuadPainter& quads, Uploads& uploads, DrawStats& stats);

    /// Draws the frame's screen quads into one pixel of the layer and lays that pixel over the target's first, so that
    /// the driver prepares the states of drawing that the layer meets: as the renderer's stand-ins do.
    void DrawStandIn(const Frame& frame, GLuint canvas, QuadPainter& quads, Uploads& uploads, DrawStats& stats);

    /// How the last picture's canvas was drawn, for tests.
    enum class Way { Straight, Rebuilt, Updated };
    Way LastWay() const { return m_lastWay; }

    static constexpr std::size_t kPrograms = 1;

private:
    /// For each tile, from the bottom row up, whether it is marked.
    using Tiles = std::vector<bool>;

    void Resize(int width, int height);
    /// Visits the tiles that a rectangle of pixels touches.
    template <class F>
    void ForEachTile(const Rect& bounds, F&& visit) const;
    /// Rectangles, in pixels, that cover exactly the marked tiles: runs along the rows, joined upwards where the same.
    std::vector<Rect> Runs(const Tiles& tiles) const;
    /// Lays the layer over the target within the rectangles.
    void Lay(GLuint canvas, const std::vector<Rect>& rects, DrawStats& stats);

    int m_width = 0, m_height = 0;
    int m_columns = 0, m_rows = 0;
    std::optional<GlTexture> m_texture;
    std::optional<GlFramebuffer> m_buffer;
    /// The layer holds the canvas of `m_last`.
    bool m_valid = false;
    /// For each tile, a hash of the quads that touched it in the last picture, or 0 where none did.
    std::vector<std::uint64_t> m_tiles;
    std::vector<std::shared_ptr<const Texture>> m_textures;
    Program m_lay;
    GlVertexArray m_layout;
    GlBuffer m_vertices;
    Way m_lastWay = Way::Straight;
};

}  // namespace ringside
