#pragma once

#include "engine/core/Math.h"

namespace ringside {

/// A measure for each side of a rectangle, written "left bottom right top", or one number for all four.
struct Sides {
    Vector2 leftBottom{};
    Vector2 rightTop{};

    Vector2 Sum() const { return leftBottom + rightTop; }
    Rect Shrink(const Rect& rect) const { return {rect.min + leftBottom, rect.max - rightTop}; }
    bool operator==(const Sides&) const = default;
};

/// A place in a rectangle, written "center", "left", "top-right" and so on.
struct Alignment {
    /// From (0, 0) at the lower left to (1, 1) at the upper right.
    Vector2 share{0.5f, 0.5f};

    /// Where something of this size goes in the area.
    Rect Place(Vector2 size, const Rect& area) const {
        const Vector2 corner = area.min + (area.Size() - size) * share;
        return {corner, corner + size};
    }
};

void ParseField(std::string_view text, Sides& sides);
void ParseField(std::string_view text, Alignment& alignment);

/// What two rectangles share. Where they do not meet, the result has no area.
inline Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

inline bool HasArea(const Rect& rect) {
    return rect.max.x > rect.min.x && rect.max.y > rect.min.y;
}

}  // namespace ringside
