/*
 * Turns rectangles, sprites and text into textured quads, given in one node's coordinates and
 * added to the shared frame in screen position. Each picture is first asked of the picture cache
 * at a density that Density() settles, so the cache is asked for few different sizes while a node
 * is scaled. The patch that comes back, its corners and the placement's tint then meet in
 * DrawPiece. One style serves all calls, with clip and order fixed by the constructor and the
 * texture set before each quad. Quads are added back to front.
 */
#include "engine/canvas/drawing/Painter.h"

#include "engine/canvas/drawing/PictureCache.h"
#include "engine/canvas/drawing/Rasterizer.h"
#include "engine/core/Runtime.h"
#include "engine/input/Screen.h"

#include <algorithm>
#include <cmath>

namespace ringside {
namespace {

/// A node that pops or pulses within these scales is rasterised as at rest.
constexpr float kLeastRestingScale = 0.6f;
constexpr float kMostRestingScale = 1.26f;
/// Other scales are rounded up to one of so many steps to a doubling. In the scene there is no scale of rest.
constexpr float kZoomSteps = 1;
// Neighbouring steps are about 10 percent apart, as 2^(1/7) is 1.104.
constexpr float kSceneSteps = 7;
constexpr float kSmallestScale = 0.5f;
constexpr float kLargestScale = 4;
/// A sprite drawn at other than its native size is rasterised at the next of this many steps to a doubling.
constexpr float kStretchSteps = 4;
/// A sprite pulled long in one direction gets at most this many times the pixels that the other needs.
constexpr float kMostUnevenStretch = 1.5f;

// Works on the logarithm, so steps are equal ratios: 1.1 at 4 steps to a doubling is 0.55 steps
// up, becomes 1 step, and gives 2^(1/4), about 1.19. The scale must be above zero.
float RoundUpToStep(float scale, float stepsToDouble) {
    // In steps: a scale a hair above one, from rounding errors, stays on it instead of jumping to
    // the next.
    constexpr float kTolerance = 0.02f;
    return std::exp2(std::ceil(std::log2(scale) * stepsToDouble - kTolerance) / stepsToDouble);
}

/// How many times its native size the sprite is drawn.
float Stretch(const ImageShape& shape) {
    const Vector2 stretch = shape.area.Size() / shape.spriteSize;
    // A bordered sprite is not stretched as a whole, so the area's size says nothing about its
    // pixels.
    if (shape.border != Sides{}) return shape.borderScale;
    const float least = std::min(stretch.x, stretch.y);
    // A 100 by 100 sprite over 300 by 100 stretches by 3 and 1; the cap makes that 1.5, rounded up
    // to about 1.68. The floor of 1 keeps a sprite squeezed thin in one direction from losing its
    // detail in the other.
    return RoundUpToStep(std::min(std::max(stretch.x, stretch.y), std::max(least * kMostUnevenStretch, 1.f)),
                         kStretchSteps);
}

ShapePiece WholePiece(const Rect& area) {
    return {{{area.min, {0, 0}},
             {{area.max.x, area.min.y}, {1, 0}},
             {area.max, {1, 1}},
             {{area.min.x, area.max.y}, {0, 1}}}};
}

}  // namespace

// The placement is held by reference, so it must outlive the painter.
Painter::Painter(const Placement& placement, int layer)
    : m_placement(placement), m_frame(Shared<Frame>()), m_cache(Shared<PictureCache>()) {
    m_style.clip = placement.clip;
    m_style.order = layer;
}

void Painter::DrawRect(const Rect& area, Color color) {
    DrawImage(nullptr, {area}, color);
}

void Painter::DrawImage(const SpriteRef& sprite, ImageShape shape, Color color, bool grey) {
    if (color.a <= 0 || !HasArea(shape.area) || !m_placement.VisibleBounds(shape.area)) return;
    if (sprite) {
        shape.spriteSize = sprite->size;
        shape.border = sprite->border;
    }
    // The patch is in the cache's keeping; it is used up below before the cache is asked for
    // anything else.
    const Patch& patch = sprite ? m_cache.SpritePatch(sprite, Density() * Stretch(shape)) : m_cache.WhitePatch();
    const std::vector<ShapePiece> pieces = shape.Pieces();
    const std::size_t before = m_frame.quads.size();
    for (const ShapePiece& piece : pieces) DrawPiece(patch, piece, color, grey || m_placement.grey);
    // NoteCover reads the frame's last quad, so it may run only when this call has added exactly
    // one.
    if (!sprite && pieces.size() == 1 && m_frame.quads.size() == before + 1) NoteCover(color);
}

void Painter::NoteCover(Color color) {
    const std::uint8_t alpha = Color32{color * m_placement.tint}.a;
    if (m_placement.inScene || alpha < Color32::Byte(Frame::kDimming)) return;
    const Quad& quad = m_frame.quads.back();
    const auto corner = [&](int i) { return Vector2{quad[static_cast<std::size_t>(i)].position}; };
    const Vector2 a = corner(0), c = corner(2);
    // Corners 0 and 2 are opposite; the two cases allow for either way round, as after a quarter
    // turn or a flip. A rectangle at a slant matches neither, as its bounds would claim more than
    // it hides.
    const bool upright = (corner(1) == Vector2{c.x, a.y} && corner(3) == Vector2{a.x, c.y}) ||
                         (corner(1) == Vector2{a.x, c.y} && corner(3) == Vector2{c.x, a.y});
    const auto coversScreen = [](const Rect& area) {
        return area.min.x <= 0 && area.min.y <= 0 && area.max.x >= Screen::Size().x && area.max.y >= Screen::Size().y;
    };
    if (!upright || !coversScreen({glm::min(a, c), glm::max(a, c)})) return;
    // A clip smaller than the screen would cut the quad short.
    if (m_style.clip && !coversScreen(*m_style.clip)) return;
    if (alpha < 255) {
        m_frame.dimmed = true;
        return;
    }
    // Of two covers, the one drawn later hides the other.
    if (!m_frame.cover || m_frame.cover->order <= m_style.order) {
        m_frame.cover = Cover{static_cast<int>(m_frame.quads.size()) - 1, m_style.order};
    }
}

std::vector<Vector2> LinePens(const TextBlock& block, const Rect& box, const Alignment& alignment) {
    const float size = block.fontSize;
    // Centres the capitals in the first line's height of one font size: their middle lies half a
    // size below the block's top, and the baseline half a capital's height below that.
    float baseline = alignment.Place(block.Size(), box).max.y - size * (1 + kCapitalHeight) / 2;
    std::vector<Vector2> pens;
    for (const TextLine& line : block.lines) {
        pens.push_back({alignment.Place({line.width * size, 0}, box).min.x, baseline});
        baseline -= block.lineStep;
    }
    return pens;
}

void Painter::DrawText(std::span<const Letter> letters, const TextBlock& block, const Rect& box, const TextLook& look) {
    if (look.color.a <= 0 || letters.empty()) return;
    // The dark coats fade sooner than the face, or they would show through it and muddy it.
    const float alpha = look.color.a * m_placement.tint.a;
    // DrawPiece multiplies by the tint once more, so an opaque coat ends at the cube of the face's
    // opacity: with a tint of 0.5 the face gets 0.5 and the coats 0.125.
    const Color fade{1, 1, 1, look.color.a * alpha * alpha};
    std::vector<Coat> coats;
    if (look.shadow != Vector2{}) coats.push_back({look.shadowColor * fade, look.outline, look.shadow});
    if (look.outline > 0) coats.push_back({look.outlineColor * fade, look.outline});
    coats.push_back({.color = look.color, .usesTagColors = true});

    const float size = block.fontSize;
    const std::vector<Vector2> pens = LinePens(block, box, look.alignment);
    // Each coat goes over all lines before the next begins, so one line's shadow cannot fall on
    // another's face.
    for (const Coat& coat : coats) {
        for (std::size_t i = 0; i < pens.size(); ++i) {
            const TextLine& line = block.lines[i];
            const Vector2 pen = pens[i];
            // Half a font size is added at the left, right and below, for what reaches past the
            // pen and under the baseline.
            if (m_placement.VisibleBounds({pen - size / 2, pen + Vector2{line.width * size + size / 2, size}})) {
                DrawLine(letters.subspan(line.first, line.count), pen, size, coat);
            }
        }
    }
}

void Painter::DrawLine(std::span<const Letter> letters, Vector2 pen, float fontSize, const Coat& coat) {
    const float density = Density();
    // A baseline that lies between two rows of pixels blurs the whole line.
    if (const Matrix& m = m_placement.toScreen; m[0].y == 0 && m[1].y != 0) {
        const float row = m_placement.ToScreen(pen).y;
        pen.y += (std::round(row) - row) / m[1].y;
    }
    // Added after the rounding, so every coat shifts alike and the shadow keeps its exact
    // distance.
    pen += coat.offset;
    for (const Letter& letter : letters) {
        if (letter.code > ' ') {
            const Patch& patch = m_cache.GlyphPatch(letter.code, fontSize * density, coat.outline * density);
            const Color color = coat.usesTagColors && letter.color
                                    ? letter.color->WithAlpha(letter.color->a * coat.color.a)
                                    : coat.color;
            // The patch's bounds are in rasterised pixels from the pen; dividing by the density
            // brings them back to the node's units.
            const Rect area{pen + patch.bounds.min / density, pen + patch.bounds.max / density};
            DrawPiece(patch, WholePiece(area), color, false);
        }
        pen.x += letter.advance * fontSize;
    }
}

void Painter::DrawPiece(const Patch& patch, const ShapePiece& piece, Color color, bool grey) {
    // The cache gives a patch without a texture for a picture that could not be drawn, or for a
    // new sprite while it is only noting them.
    if (!patch.texture) return;
    const Color32 tinted = color * m_placement.tint;
    const Vector2 uvSize = patch.uv.Size();
    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        // Texture rows run downwards, so the cache's uv has its larger y in min; uvSize.y is then
        // negative and share 0 still lands on the sprite's bottom.
        quad[i] = {{m_placement.ToScreen(piece[i].position), 0},
                   patch.uv.min + uvSize * piece[i].share,
                   tinted,
                   Color32::Byte(grey)};
    }
    m_style.texture = patch.texture;
    m_frame.Add(m_style, quad);
}

// Only the tint's opacity is applied, not its colour, and nothing out of sight is left out here.
void Painter::DrawQuad(const std::shared_ptr<const Texture>& texture, Quad quad) {
    for (QuadVertex& corner : quad) {
        corner.position = {m_placement.ToScreen(corner.position), 0};
        corner.color.a = static_cast<std::uint8_t>(corner.color.a * Clamp01(m_placement.tint.a));
    }
    m_style.texture = texture;
    m_frame.Add(m_style, quad);
}

float Painter::Density() const {
    const float scale = m_placement.PixelsPerUnit() / Screen::Scale();
    // Without this range a pop to 1.1 would already be rasterised at the next step, 2.
    const bool rests = !m_placement.inScene && scale >= kLeastRestingScale && scale <= kMostRestingScale;
    if (rests) return Screen::Scale();
    const float steps = m_placement.inScene ? kSceneSteps : kZoomSteps;
    // On a canvas this yields 0.5, 1, 2 or 4 times the screen's scale: 1.3 becomes 2, while in the
    // scene it becomes about 1.35. Clamping first also keeps a scale of zero away from the
    // logarithm.
    return Screen::Scale() * RoundUpToStep(std::clamp(scale, kSmallestScale, kLargestScale), steps);
}

}  // namespace ringside
