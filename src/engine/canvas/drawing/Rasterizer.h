#pragma once

#include "engine/render/Texture.h"

#include <exception>
#include <span>
#include <string_view>
#include <vector>

namespace ringside {

/// The height of a capital letter as a share of the font size.
inline constexpr float kCapitalHeight = 0.7f;

/// The picture of one letter.
struct GlyphPicture {
    Texture coverage;
    /// The top left corner in pixels, to the right of the pen and above the baseline.
    int left = 0;
    int top = 0;
};

/// The first row of band `band` of a picture of this height cut into `bands` bands, evenly from the top.
inline int BandTop(int height, int band, int bands) {
    return height * band / bands;
}

/// The picture's rows from `top` on, `rows` of them; empty where there are none.
Texture RowsOf(Texture picture, int top, int rows);
/// Band `band` of `bands` of the picture, its rows split evenly from the top.
Texture BandOf(Texture picture, int band, int bands);

/// Turns outlines into pixels. The platform provides it to the runtime; without one, text is measured roughly and
/// only plain rectangles are drawn.
class Rasterizer {
public:
    virtual ~Rasterizer() = default;

    /// The drawing at this width in pixels and the height that goes with it; empty if it cannot be read.
    virtual Texture DrawSvg(std::string_view svg, int width) = 0;
    /// Whether `DrawSvg` may be called on several threads at once, so that the sprites new to a picture are
    /// rasterised side by side.
    virtual bool DrawsSvgsSideBySide() const { return false; }
    /// Band `band` of `bands` of the drawing at this width, so that a large one can be rasterised on several threads:
    /// stacked in order, the bands are `DrawSvg`'s picture. This one draws the whole and keeps the band.
    virtual Texture DrawSvgBand(std::string_view svg, int width, int band, int bands) {
        return BandOf(DrawSvg(svg, width), band, bands);
    }

    /// How far the pen moves after this letter, as a share of the font size.
    virtual float Advance(char32_t letter) = 0;
    /// The letter at a font size in pixels, grown on all sides by `outline` pixels.
    virtual GlyphPicture DrawGlyph(char32_t letter, float size, float outline) = 0;
};

/// A drawing to be rasterised at a width in pixels, and the height that it is expected to take there.
struct SvgToDraw {
    std::string_view svg;
    int width = 0;
    float height = 0;
};

/// The drawings' pictures, in order. Where the rasteriser draws side by side, they are rasterised on several threads,
/// a large one in bands stacked afterwards, so that none waits for one drawing alone; else one after another. A
/// drawing that failed gives an empty picture, and the first failure is kept in `failure`.
std::vector<Texture> DrawSvgs(Rasterizer& rasterizer, std::span<const SvgToDraw> drawings, std::exception_ptr& failure);

}  // namespace ringside
