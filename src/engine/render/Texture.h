#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace ringside {

/// A picture in memory. The renderer uploads it on first use and lets go of its copy when the picture is gone.
struct Texture {
    enum class Format {
        Rgba,      ///< Four bytes a pixel, the colour not multiplied by the opacity.
        Coverage,  ///< One byte a pixel: the opacity of a glyph, on its way to a page. It cannot be drawn.
    };

    struct Region {
        int left = 0, top = 0, width = 0, height = 0;
        /// For a texture without pixels of its own: the region's, row by row. A renderer that alone draws what made
        /// the texture lets go of them once it has uploaded them; a region left without them can only be copied from
        /// that renderer's copy of the texture.
        mutable std::vector<std::uint8_t> pixels;
        /// Else, if any: a texture whose driver's copy holds them, with their top left corner there. The driver
        /// copies them across, so that they need not be drawn again; the region keeps that texture until it is done.
        std::shared_ptr<const Texture> from;
        int fromLeft = 0, fromTop = 0;
    };

    int width = 0;
    int height = 0;
    Format format = Format::Rgba;
    /// Row by row from the top; texture coordinate (0, 0) is the top left corner. A texture that is only ever
    /// written in parts, such as a page of sprites, may keep none: it is its changes, and what lies between them is
    /// never drawn.
    std::vector<std::uint8_t> pixels;
    /// Stays smooth when drawn at less than half its size.
    bool mipmaps = false;
    /// Whoever changes pixels later appends the region, and only that is uploaded again.
    std::vector<Region> changes;

    /// A maker that can draw the texture again may let go of what a renderer has uploaded: of its pixels, and of
    /// this many of the first changes, which are then no longer in `changes`.
    bool pixelsLetGo = false;
    std::size_t changesLetGo = 0;
    /// Set by a maker that draws nothing more from it, as of a page that started afresh: it lives on only as what the
    /// changes of other textures copy from, so a renderer lets go of its copy as soon as a picture's textures have
    /// taken what they copy, rather than when the last of those changes has gone.
    bool retired = false;
    /// Told by the renderers: whether one has the pixels, how many changes one has uploaded, and whether one met the
    /// texture after its maker let go of what it needed, so that the maker draws it again.
    mutable bool uploaded = false;
    mutable std::size_t changesUploaded = 0;
    mutable bool wanted = false;
};

}  // namespace ringside
