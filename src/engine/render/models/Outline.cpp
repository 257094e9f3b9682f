/*
 * Prepares flat outlines for the shape builders. Normalize comes first, because the other two
 * functions count on distinct neighbouring points in anticlockwise order. WithNormals then gives
 * the points of walls and turned profiles, and Triangulate the lids.
 */
#include "engine/render/models/Outline.h"

#include <algorithm>
#include <numeric>

namespace ringside {
namespace {

constexpr float kSmoothBend = 0.766f;  // The cosine of 40 degrees.
// Floor of the mitre's divisor, which keeps a very sharp spike from shooting far out.
constexpr float kSharpestMitre = 0.3f;

// Positive when b points anticlockwise of a.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// The right-hand side of the edge, which is outside for an anticlockwise outline: an edge running
// along +x faces -y. Equal points have no normal.
Vector2 EdgeNormal(Vector2 from, Vector2 to) {
    return glm::normalize(Vector2{to.y - from.y, from.x - to.x});
}

bool IsEar(std::span<const Vector2> outline, std::span<const int> remaining, Vector2 a, Vector2 b, Vector2 c) {
    // Hollow and straight corners are no ears.
    if (Cross(b - a, c - b) <= 0) return false;
    return std::ranges::none_of(remaining, [&](int index) {
        const Vector2 p = outline[index];
        // Compared by position, so a point that touches a corner of the triangle doesn't block it.
        if (p == a || p == b || p == c) return false;
        return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
    });
}

}  // namespace

void Normalize(std::vector<Vector2>& outline) {
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();

    float area = 0;
    // Sums to twice the signed area; a clockwise unit square gives -2 and is reversed.
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
}

std::vector<OutlinePoint> WithNormals(std::span<const Vector2> outline, bool closed) {
    std::vector<OutlinePoint> points;
    const std::size_t count = outline.size();
    if (count < 2) return points;

    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 here = outline[i];
        Vector2 before{}, after{};
        if (closed || i > 0) before = EdgeNormal(outline[(i + count - 1) % count], here);
        after = closed || i + 1 < count ? EdgeNormal(here, outline[(i + 1) % count]) : before;
        // The first point of an open outline has no edge before it and borrows the one after.
        if (before == Vector2{}) before = after;

        const float bend = glm::dot(before, after);
        // On a straight line this is the normal itself. At a square corner with normals (0, -1)
        // and (1, 0) it is (1, -1), which moves both edges out by 1.
        const Vector2 mitre = (before + after) / std::max(1 + bend, kSharpestMitre);
        if (bend > kSmoothBend) {
            points.push_back({here, glm::normalize(before + after), mitre});
        } else {
            points.push_back({here, before, mitre});
            points.push_back({here, after, mitre});
        }
    }
    // If the first corner is sharp, its first entry carries the normal of the closing edge, which
    // is what the seam needs.
    if (closed) points.push_back(points.front());
    return points;
}

std::vector<int> Triangulate(std::span<const Vector2> outline) {
    std::vector<int> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);

    std::vector<int> triangles;
    std::size_t tip = 0;
    // A whole round without an ear means that only points in a line are left.
    for (std::size_t misses = 0; remaining.size() >= 3 && misses < remaining.size();) {
        const std::size_t count = remaining.size();
        tip %= count;
        const int a = remaining[(tip + count - 1) % count], b = remaining[tip], c = remaining[(tip + 1) % count];
        // After a cut, the same tip index already names the next corner. A square gives 3, 0, 1
        // and then 3, 1, 2.
        if (IsEar(outline, remaining, outline[a], outline[b], outline[c])) {
            triangles.insert(triangles.end(), {a, b, c});
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(tip));
            misses = 0;
        } else {
            ++tip;
            ++misses;
        }
    }
    return triangles;
}

}  // namespace ringside
