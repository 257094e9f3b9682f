/*
 * Builds the points and triangles of the basic shapes and offers the operations that change them
 * afterwards. Most shapes are grids: round ones revolve a profile of radius and height about y,
 * and extrusions and tubes sweep a cross-section. Points are doubled wherever a crease needs two
 * normals. The order of a triangle's corners carries no meaning here; normals say which side is
 * outside, so each function that moves or bends a surface must keep them right.
 */
#include "engine/render/models/Shapes.h"

#include "engine/render/models/Outline.h"

#include <glm/ext/matrix_float3x3.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ringside::Shapes {
namespace {

constexpr float kFullTurn = 2 * kPi;
constexpr float kQuarterTurn = kPi / 2;
// Keeps divisions by a height or size finite when a shape is flat.
constexpr float kTiny = 1e-6f;
constexpr int kTorusRingSides = 6;

using Profile = std::vector<OutlinePoint>;

Vector2 Direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

Vector3 NormalizeOr(Vector3 vector, Vector3 fallback) {
    const float length = glm::length(vector);
    // The limit is as low as 1e-12 because cross products of short edges are tiny: two edges of
    // 0.001 give about 1e-6 and must still count as a direction.
    return length > kTiny * kTiny ? vector / length : fallback;
}

int PointCount(const Surface& surface) {
    return static_cast<int>(surface.points.size());
}

void AddQuad(Surface& surface, int a, int b, int c, int d) {
    surface.triangles.insert(surface.triangles.end(), {a, b, c, a, c, d});
}

/// Adds `pointAt(column, row)` for a whole grid, and the quads between neighbours.
template <class PointAt>
void AddGrid(Surface& surface, int columns, int rows, PointAt pointAt) {
    // Points are made row by row, from column 0 on, and Tube relies on that order. With three
    // columns, the point at row 1, column 1 is number 4 and closes the quad 4, 3, 0, 1.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int here = PointCount(surface);
            surface.points.push_back(pointAt(column, row));
            if (row > 0 && column > 0) AddQuad(surface, here, here - 1, here - columns - 1, here - columns);
        }
    }
}

/// Lays the whole texture on each of the six sides, upright and readable from outside.
void MapSides(Surface& surface) {
    const Vector2 x = Extent(surface, 0), y = Extent(surface, 1), z = Extent(surface, 2);
    const Vector3 low{x[0], y[0], z[0]}, size = glm::max(Vector3{x[1], y[1], z[1]} - low, kTiny);
    for (Surface::Point& point : surface.points) {
        const Vector3 share = (point.position - low) / size, facing = glm::abs(point.normal);
        if (facing.y > std::max(facing.x, facing.z)) {
            point.uv = {share.x, 1 - share.z};
        } else if (facing.x > facing.z) {
            point.uv = {point.normal.x > 0 ? share.z : 1 - share.z, 1 - share.y};
        } else {
            point.uv = {point.normal.z < 0 ? share.x : 1 - share.x, 1 - share.y};
        }
    }
}

/// Turns a profile about y, starting from +z, so that the middle of a texture faces -z.
Surface Revolve(const Profile& profile, int sides, float arc = kFullTurn) {
    Surface surface;
    AddGrid(surface, sides + 1, static_cast<int>(profile.size()), [&](int side, int row) {
        const float share = static_cast<float>(side) / static_cast<float>(sides);
        const Vector2 around = Direction(share * arc);
        const auto turned = [&](Vector2 flat) { return Vector3{-flat.x * around.y, flat.y, flat.x * around.x}; };
        return Surface::Point{turned(profile[row].position), turned(profile[row].normal), {share, 0}};
    });
    // v runs by height, from 0 at the top to 1 at the bottom, so it has to wait until all the
    // points are known.
    const Vector2 height = Extent(surface, 1);
    for (Surface::Point& point : surface.points) {
        point.uv.y = (height[1] - point.position.y) / std::max(height[1] - height[0], kTiny);
    }
    return surface;
}

// Adds steps + 1 points, both ends included, and divides by steps, so at least one is needed.
void AddArc(Profile& profile, Vector2 center, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const Vector2 normal = Direction(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        profile.push_back({center + normal * radius, normal});
    }
}

/// Closes a profile with flat lids where it does not reach the axis.
Profile Capped(Profile profile, bool open = false) {
    if (open) return profile;
    const Vector2 bottom = profile.front().position, top = profile.back().position;
    if (bottom.x > kTiny) profile.insert(profile.begin(), {{{0, bottom.y}, {0, -1}}, {bottom, {0, -1}}});
    if (top.x > kTiny) profile.insert(profile.end(), {{top, {0, 1}}, {{0, top.y}, {0, 1}}});
    return profile;
}

// Six separate faces with four points each, so no normal is shared across an edge.
Surface SharpBox(Vector3 half) {
    Surface surface;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {-1.0f, 1.0f}) {
            AddGrid(surface, 2, 2, [&](int column, int row) {
                Vector3 normal{}, corner{};
                normal[axis] = corner[axis] = sign;
                corner[(axis + 1) % 3] = column == 0 ? -1 : 1;
                corner[(axis + 2) % 3] = row == 0 ? -1 : 1;
                return Surface::Point{corner * half, normal};
            });
        }
    }
    return surface;
}

/// A ball cut into its eight octants, which are pushed out to the box's corners.
Surface RoundedBox(Vector3 half, float round, int steps) {
    // Each quarter holds both of its end angles, so neighbouring quarters repeat an angle but
    // belong to different corners. The quads between such twins become the box's flat sides. With
    // one step the columns lie at 0, 90, 90, 180 degrees and so on.
    const int perQuarter = steps + 1, columns = 4 * perQuarter + 1, rows = 2 * perQuarter;
    const auto angle = [&](int index) {
        const int quarter = index / perQuarter;
        return kQuarterTurn * (static_cast<float>(quarter) + static_cast<float>(index % perQuarter) / steps);
    };

    Surface surface;
    AddGrid(surface, columns, rows, [&](int column, int row) {
        const int quarter = column / perQuarter % 4;
        const Vector2 around = Direction(angle(column)), up = Direction(angle(row) - kQuarterTurn);
        const Vector3 normal{around.x * up.x, up.y, around.y * up.x};
        // Quarters 0 and 3 lie towards +x, and 0 and 1 towards +z; the lower half of the rows
        // belongs to the bottom corners.
        const Vector3 corner{quarter == 0 || quarter == 3 ? 1 : -1, row < perQuarter ? -1 : 1, quarter < 2 ? 1 : -1};
        return Surface::Point{corner * (half - round) + normal * round, normal};
    });
    // In the first and last rows each quarter shrinks to one point, so four of them span the
    // bottom and the top.
    for (const int ring : {0, (rows - 1) * columns}) {
        AddQuad(surface, ring, ring + perQuarter, ring + 2 * perQuarter, ring + 3 * perQuarter);
    }
    return surface;
}

}  // namespace

Surface Box(Vector3 size, float round, int steps) {
    const Vector3 half = size * 0.5f;
    // A larger radius would push the corners past each other. At the limit, the shortest side is
    // fully round.
    round = std::min({round, half.x, half.y, half.z});
    Surface surface = round > 0 ? RoundedBox(half, round, steps) : SharpBox(half);
    MapSides(surface);
    return surface;
}

Surface Sphere(int sides, Vector2 slice, bool open) {
    // The slice is given in shares of the height, and the arcsine turns them into angles: 0 to 1
    // is -90 to 90 degrees, and 0.5 to 1 is the upper half.
    const float from = std::asin(2 * Clamp01(slice[0]) - 1), to = std::asin(2 * Clamp01(slice[1]) - 1);
    // Steps match the spacing of the sides, so a whole sphere of 10 sides gets 5, with at least 2
    // for thin slices.
    const int steps = std::max(2, static_cast<int>(std::lround((to - from) / kFullTurn * static_cast<float>(sides))));
    Profile profile;
    AddArc(profile, {}, 0.5f, from, to, steps);
    return Revolve(Capped(std::move(profile), open), sides);
}

Surface Capsule(float bottomRadius, float topRadius, float height, int sides) {
    const int steps = std::max(2, (sides + 1) / 4);
    // The upper centre is held at or above the lower one, so a height too small for both ends
    // cannot turn the wall inside out; the capsule is then taller than asked.
    const float bottom = bottomRadius - height / 2, top = std::max(height / 2 - topRadius, bottom);
    Profile profile;
    // The arcs start and end on the axis, so no lids are needed, and the grid joins them with the
    // wall.
    AddArc(profile, {0, bottom}, bottomRadius, -kQuarterTurn, 0, steps);
    AddArc(profile, {0, top}, topRadius, 0, kQuarterTurn, steps);
    return Revolve(profile, sides);
}

Surface Cylinder(float bottomRadius, float topRadius, float height, float round, int sides, bool open) {
    const float half = height / 2;
    // A cone's radius of 0 also sets the rounding to 0, so a pointed end takes the sharp path.
    round = std::min({round, half, bottomRadius, topRadius});
    if (round <= 0) {
        // The wall's normal leans with its slope: radii 0.5 and 0 at height 1 give (1, 0.5) before
        // normalizing.
        const Vector2 normal = glm::normalize(Vector2{std::max(height, kTiny), bottomRadius - topRadius});
        return Revolve(Capped({{{bottomRadius, -half}, normal}, {{topRadius, half}, normal}}, open), sides);
    }
    Profile profile;
    // One step makes a single bevel, whose normals run smoothly from the lid to the wall.
    AddArc(profile, {bottomRadius - round, round - half}, round, -kQuarterTurn, 0, 1);
    AddArc(profile, {topRadius - round, half - round}, round, 0, kQuarterTurn, 1);
    return Revolve(Capped(std::move(profile), open), sides);
}

Surface Torus(float radius, float thickness, float arc, int sides) {
    Profile profile;
    // The thickness is the ring's diameter. The profile is a full circle, and an arc of less than
    // 360 degrees leaves both ends open.
    AddArc(profile, {radius, 0}, thickness / 2, 0, kFullTurn, kTorusRingSides);
    return Revolve(profile, sides, arc * kDegToRad);
}

Surface Lathe(std::vector<Vector2> outline, int sides, bool open) {
    // Asked before Normalize, which removes the closing point.
    const bool ring = outline.front() == outline.back();
    if (!ring && !open) {
        // Runs both ends in to the axis, which closes the shape with flat lids. If an end is
        // already there, the point is a repeat and Normalize drops it.
        outline.insert(outline.begin(), Vector2{0, outline.front().y});
        outline.emplace_back(0, outline.back().y);
    }
    Normalize(outline);
    return Revolve(WithNormals(outline, ring), sides);
}

Surface Extrude(std::vector<Vector2> outline, float depth, float round) {
    Normalize(outline);
    const Profile edge = WithNormals(outline, true);
    const float half = depth / 2;
    // Bevels deeper than half the depth would cross in the middle.
    round = std::min(round, half);

    // The wall's cross-section from front to back, in (distance outward, z).
    Profile wall{{{0, round - half}, {1, 0}}, {{0, half - round}, {1, 0}}};
    if (round > 0) {
        // A depth of 0.2 with a rounding of 0.05 gives rows at z -0.1, -0.05, 0.05 and 0.1, of
        // which the outer two are drawn in by 0.05.
        wall.insert(wall.begin(), OutlinePoint{{-round, -half}, {0, -1}});
        wall.push_back({{-round, half}, {0, 1}});
    }
    Surface surface;
    if (depth > 0) {
        AddGrid(surface, static_cast<int>(edge.size()), static_cast<int>(wall.size()), [&](int column, int row) {
            const OutlinePoint &along = edge[column], &across = wall[row];
            // Moving along the mitre rather than the normal keeps the two halves of a sharp corner
            // together.
            return Surface::Point{{along.position + along.mitre * across.position.x, across.position.y},
                                  {along.normal * across.normal.x, across.normal.y}};
        });
    }

    const std::vector<int> triangles = Triangulate(outline);
    for (const float side : {-1.0f, 1.0f}) {
        // Without depth there is a single face, towards -z.
        if (side > 0 && depth <= 0) break;
        const int first = PointCount(surface);
        for (const Vector2 corner : outline) {
            // Lids use the plain outline with one point per corner. Both entries of a sharp corner
            // hold the same mitre, so the first match will do, and the lid shrinks to meet the
            // bevel.
            const Vector2 mitre = std::ranges::find(edge, corner, &OutlinePoint::position)->mitre;
            surface.points.push_back({{corner - mitre * round, side * half}, {0, 0, side}});
        }
        for (const int index : triangles) surface.triangles.push_back(first + index);
    }
    MapSides(surface);
    return surface;
}

Surface Tube(std::span<const Vector3> path, float radius, int sides) {
    constexpr float kSharpestBend = 0.5f;
    const int count = static_cast<int>(path.size());
    const auto heading = [&](int segment) {
        // Clamping gives the first ring its own segment as the incoming one, and the last ring the
        // final segment. It needs a path of at least two points.
        segment = std::clamp(segment, 0, count - 2);
        return NormalizeOr(path[segment + 1] - path[segment], kUp);
    };

    Surface surface;
    Vector3 across = LookRotation(heading(0)) * kUp;
    AddGrid(surface, sides + 1, count, [&](int side, int row) {
        // The ring stands halfway between the two directions. If the path turns straight back they
        // cancel out, and the incoming one is used.
        const Vector3 incoming = heading(row - 1), tangent = NormalizeOr(incoming + heading(row), incoming);
        // Carrying one direction along the path keeps the tube from twisting.
        if (side == 0) across = NormalizeOr(across - tangent * glm::dot(across, tangent), across);
        const float share = static_cast<float>(side) / static_cast<float>(sides);
        const Vector2 around = Direction(share * kFullTurn);
        const Vector3 normal = across * around.x + glm::cross(tangent, across) * around.y;
        // A ring at a bend is stretched so that the tube keeps its thickness.
        const float lean = glm::dot(normal, incoming);
        // At a right angle the lean reaches 0.707, which gives a stretch of 1.414. That is also
        // the limit for sharper bends.
        const float stretch = 1 / std::sqrt(std::max(1 - lean * lean, kSharpestBend));
        return Surface::Point{path[row] + normal * radius * stretch, normal, {share, static_cast<float>(row)}};
    });

    // The lids repeat the end rings with flat normals and are filled by a fan from their first
    // point.
    for (const int row : {0, count - 1}) {
        const int first = PointCount(surface);
        for (int side = 0; side < sides; ++side) {
            // Copied before push_back, which may move the points.
            const Vector3 position = surface.points[row * (sides + 1) + side].position;
            surface.points.push_back({position, row == 0 ? -heading(0) : heading(row)});
            if (side >= 2) surface.triangles.insert(surface.triangles.end(), {first, first + side - 1, first + side});
        }
    }
    return surface;
}

Surface Plane(int columns, int rows) {
    Surface surface;
    AddGrid(surface, columns + 1, rows + 1, [&](int column, int row) {
        const Vector2 share = Vector2{column, row} / Vector2{columns, rows};
        return Surface::Point{{share - 0.5f, 0}, -kForward, {share.x, 1 - share.y}};
    });
    return surface;
}

Surface Disc(int sides, float core) {
    // Three rings: the centre, the core and the edge. With a core of 0 the second ring falls onto
    // the centre, and MeshBuilder later drops the triangles without area.
    const float radii[] = {0, core / 2, 0.5f};
    Surface surface;
    AddGrid(surface, sides + 1, 3, [&](int side, int ring) {
        const Vector2 at = Direction(kFullTurn * static_cast<float>(side) / static_cast<float>(sides)) * radii[ring];
        return Surface::Point{{at, 0}, -kForward, {0.5f + at.x, 0.5f - at.y}, ring == 2 ? 1.0f : 0.0f};
    });
    return surface;
}

// Gives every triangle three points of its own. The old normals are summed before they are
// replaced, since they alone tell which way the face points.
void Facet(Surface& surface) {
    Surface faceted;
    for (std::size_t i = 0; i < surface.triangles.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return surface.points[surface.triangles[i + n]]; };
        const Vector3 smooth = corner(0).normal + corner(1).normal + corner(2).normal;
        Vector3 normal = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        normal = NormalizeOr(glm::dot(normal, smooth) < 0 ? -normal : normal, kUp);
        for (std::size_t n = 0; n < 3; ++n) {
            faceted.triangles.push_back(PointCount(faceted));
            faceted.points.push_back(corner(n));
            faceted.points.back().normal = normal;
        }
    }
    surface = std::move(faceted);
}

void Taper(Surface& surface, Vector2 top) {
    const Vector2 extent = Extent(surface, 1);
    const float height = std::max(extent[1] - extent[0], kTiny);
    for (auto& [position, normal, uv, rim] : surface.points) {
        const Vector2 flat{position.x, position.z};
        // The lowest points keep their size and the highest are scaled by `top`; with 0.5, the
        // middle gets 0.75.
        const Vector2 share = Lerp(Vector2{1}, top, (position.y - extent[0]) / height);
        // Must use the untapered position. A wall at x = 0.5, one unit high with top 0.5, moves in
        // by 0.25, so its normal becomes (1, 0.25).
        normal.y += glm::dot(Vector2{normal.x, normal.z}, flat * (1.0f - top)) / height;
        normal = NormalizeOr(normal, kUp);
        position = {flat.x * share.x, position.y, flat.y * share.y};
    }
}

void Transform(Surface& surface, const Matrix& matrix) {
    // Cofactors turn normals as the inverse transpose does, and also serve for a shape that is squashed flat.
    const glm::mat3 m{matrix};
    glm::mat3 forNormals{glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1])};
    // A mirroring matrix makes the cofactors point inward, so their sign is turned back.
    if (glm::determinant(m) < 0) forNormals = -forNormals;
    for (Surface::Point& point : surface.points) {
        point.position = matrix * Vector4{point.position, 1};
        point.normal = NormalizeOr(forNormals * point.normal, point.normal);
    }
}

Vector2 Extent(const Surface& surface, int axis) {
    // Starts inverted, so a surface without points returns a low end above its high end.
    Vector2 extent{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (const Surface::Point& point : surface.points) {
        extent = {std::min(extent[0], point.position[axis]), std::max(extent[1], point.position[axis])};
    }
    return extent;
}

}  // namespace ringside::Shapes
