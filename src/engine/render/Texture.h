#pragma once

#include <cstdint>
#include <vector>

namespace ringside {

/// A picture in memory. The renderer uploads it on first use and lets go of its copy when the picture is gone.
struct Texture {
    enum class Format {
        Rgba,      ///< Four bytes a pixel, the colour not multiplied by the opacity.
        Coverage,  ///< One byte a pixel: white of that opacity.
    };

    int width = 0;
    int height = 0;
    Format format = Format::Rgba;
    /// Row by row from the top; texture coordinate (0, 0) is the top left corner.
    std::vector<std::uint8_t> pixels;
    /// Tiles beyond its edges instead of stretching them.
    bool repeats = false;
    /// Stays smooth when drawn at less than half its size.
    bool mipmaps = false;
    /// Raise it after changing the pixels or the size, and the picture is uploaded again.
    int revision = 0;
};

}  // namespace ringside
