#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace ringside {

/// A point of a flat outline and the direction in which the surface through it faces.
struct OutlinePoint {
    Vector2 position{};
    Vector2 normal{};
    /// Moving every point by this much moves every edge outward by 1.
    Vector2 mitre{};
};

/// Drops repeated points and turns the outline anticlockwise.
void Normalize(std::vector<Vector2>& outline);

/// Finds the normals of an anticlockwise outline. A sharp corner appears twice, once for each of its edges, and a
/// closed outline ends with its first point again.
std::vector<OutlinePoint> WithNormals(std::span<const Vector2> outline, bool closed);

/// Cuts a simple anticlockwise outline into triangles: three indices each.
std::vector<int> Triangulate(std::span<const Vector2> outline);

}  // namespace ringside
