#pragma once

#include "engine/canvas/Sides.h"

#include <boost/describe/enum.hpp>

#include <array>
#include <vector>

namespace ringside {

/// How much of an image shows: it grows from one side, or sweeps round from twelve o'clock.
enum class Fill { None, Left, Right, Bottom, Top, Clockwise, Counterclockwise };
BOOST_DESCRIBE_ENUM(Fill, None, Left, Right, Bottom, Top, Clockwise, Counterclockwise)

/// A corner of a piece: where it is, and which point of the sprite it shows, from (0, 0) at the lower left to (1, 1).
struct ShapeCorner {
    Vector2 position{};
    Vector2 share{};
};

/// Four corners in order; a triangle repeats its last.
using ShapePiece = std::array<ShapeCorner, 4>;

/// A sprite laid over a rectangle.
struct ImageShape {
    Rect area;
    Vector2 spriteSize{1, 1};
    /// In the sprite's own units; none stretches the whole sprite.
    Sides border;
    float borderScale = 1;
    Fill fill = Fill::None;
    float fillAmount = 1;

    std::vector<ShapePiece> Pieces() const;
};

}  // namespace ringside
