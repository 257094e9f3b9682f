/*
 * Maps points and rectangles between a node's own coordinates and screen pixels through one
 * matrix, of which only the x and y of columns 0, 1 and 3 count. Hit tests go backwards through
 * the inverse; bounds go forwards to an upright box, which the screen and the clip then cut.
 */
#include "engine/canvas/drawing/Placement.h"

#include "engine/canvas/Sides.h"
#include "engine/input/Screen.h"

#include <algorithm>
#include <cmath>

namespace ringside {

Vector2 Placement::ToScreen(Vector2 local) const {
    const Matrix& m = toScreen;
    return {m[0].x * local.x + m[1].x * local.y + m[3].x, m[0].y * local.x + m[1].y * local.y + m[3].y};
}

std::optional<Vector2> Placement::ToLocal(Vector2 screen) const {
    constexpr float kFlat = 1e-10f;
    const Matrix& m = toScreen;
    const float determinant = m[0].x * m[1].y - m[0].y * m[1].x;
    // The determinant is the signed screen area of a unit square; near zero, the division below
    // would blow up.
    if (std::abs(determinant) < kFlat) return std::nullopt;
    const Vector2 offset = screen - Vector2{m[3]};
    return Vector2{offset.x * m[1].y - offset.y * m[1].x, offset.y * m[0].x - offset.x * m[0].y} / determinant;
}

Rect Placement::Bounds(const Rect& local) const {
    const Vector2 center = ToScreen(local.Center());
    const Vector2 half = glm::abs(local.Size()) * 0.5f;
    // Absolute values let turned or mirrored axes add up: a 4 by 2 rectangle turned by 90 degrees
    // has half (2, 1) and reach (1, 2).
    const Vector2 reach = glm::abs(Vector2{toScreen[0]}) * half.x + glm::abs(Vector2{toScreen[1]}) * half.y;
    return {center - reach, center + reach};
}

std::optional<Rect> Placement::VisibleBounds(const Rect& local) const {
    Rect bounds = Intersection(Bounds(local), {{}, Screen::Size()});
    if (clip) bounds = Intersection(bounds, *clip);
    return HasArea(bounds) ? std::optional(bounds) : std::nullopt;
}

bool Placement::Covers(const Rect& local, Vector2 screen) const {
    if (clip && !clip->Contains(screen)) return false;
    const auto point = ToLocal(screen);
    return point && local.Contains(*point);
}

float Placement::PixelsPerUnit() const {
    return std::max(glm::length(Vector2{toScreen[0]}), glm::length(Vector2{toScreen[1]}));
}

}  // namespace ringside
