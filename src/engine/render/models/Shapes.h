#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace ringside {

/// The bare geometry of one shape. The normals tell which side is outside; the corners of a triangle are in any order.
struct Surface {
    struct Point {
        Vector3 position{};
        Vector3 normal{};
        Vector2 uv{};
        float rim = 0;  ///< 1 on the edge of a disc.
    };

    std::vector<Point> points;
    std::vector<int> triangles;
};

/// The shapes that models are made of, centred on the origin. Round ones stand along y and flat ones face -z.
namespace Shapes {

Surface Box(Vector3 size, float round, int steps);
/// A ball of diameter 1, cut down to the given shares of its height. Where it is cut, an open one has no lid.
Surface Sphere(int sides, Vector2 slice, bool open = false);
Surface Capsule(float bottomRadius, float topRadius, float height, int sides);
/// An open one has no lids, for an end that lies inside another shape.
Surface Cylinder(float bottomRadius, float topRadius, float height, float round, int sides, bool open = false);
Surface Torus(float radius, float thickness, float arc, int sides);
/// Turns an outline of (radius, y) points about y and, unless it is open, closes its ends.
Surface Lathe(std::vector<Vector2> outline, int sides, bool open = false);
Surface Extrude(std::vector<Vector2> outline, float depth, float round);
Surface Tube(std::span<const Vector3> path, float radius, int sides);
/// A square of side 1 in the given number of columns and rows.
Surface Plane(int columns, int rows);
/// A disc of diameter 1 whose rim begins at the given share of its radius.
Surface Disc(int sides, float core);

/// Gives every triangle its own corners and normal.
void Facet(Surface& surface);
/// Narrows x and z towards the top, where they keep the given shares.
void Taper(Surface& surface, Vector2 top);
void Transform(Surface& surface, const Matrix& matrix);
/// The lowest and the highest coordinate along an axis.
Vector2 Extent(const Surface& surface, int axis);

}  // namespace Shapes
}  // namespace ringside
