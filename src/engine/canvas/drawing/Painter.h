#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/canvas/drawing/ImageShape.h"
#include "engine/canvas/drawing/Placement.h"
#include "engine/canvas/drawing/TextLayout.h"
#include "engine/render/Frame.h"

namespace ringside {

class PictureCache;
struct Patch;

/// How letters are drawn. Lengths are in the node's units.
struct TextLook {
    Color color;
    Alignment alignment;
    float outline = 0;
    Color outlineColor;
    Vector2 shadow{};
    Color shadowColor;
};

/// The pen at the start of each line of the block, on its baseline, as the block is placed in the box.
std::vector<Vector2> LinePens(const TextBlock& block, const Rect& box, const Alignment& alignment);

/// Adds flat pictures to the frame, for one node and in that node's coordinates. What is out of sight is left out.
class Painter {
public:
    /// `layer` above 0 draws over every canvas.
    explicit Painter(const Placement& placement, int layer = 0);

    const Placement& Place() const { return m_placement; }

    void DrawRect(const Rect& area, Color color);
    /// Without a sprite the shape is plain colour. The shape's sprite size and border are taken from the sprite.
    void DrawImage(const SpriteRef& sprite, ImageShape shape, Color color, bool grey = false);
    void DrawText(std::span<const Letter> letters, const TextBlock& block, const Rect& box, const TextLook& look);
    /// A quad of the caller's own making, with positions in the node's coordinates.
    void DrawQuad(const std::shared_ptr<const Texture>& texture, Quad quad);

private:
    /// One coat of a text: its shadow, its outline or its face.
    struct Coat {
        Color color;
        float outline = 0;
        Vector2 offset{};
        bool usesTagColors = false;
    };

    void DrawLine(std::span<const Letter> letters, Vector2 pen, float fontSize, const Coat& coat);
    void DrawPiece(const Patch& patch, const ShapePiece& piece, Color color, bool grey);
    /// Marks the quad just added as the frame's cover if it is opaque and hides the whole screen, and the frame as
    /// dimmed if it is opaque enough to veil it.
    void NoteCover(Color color);
    /// Pixels a unit to rasterise at. It moves in coarse steps, so that a scale tween does not rasterise every frame.
    float Density() const;

    const Placement& m_placement;
    Frame& m_frame;
    PictureCache& m_cache;
    QuadStyle m_style;
};

}  // namespace ringside
