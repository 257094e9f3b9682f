/*
 * Brings a ray or a ball into the box's own space, where the box spans -halfSize to halfSize
 * around the origin, so that each axis can be tested alone. Overlap normals are turned back into
 * world space.
 */
#include "engine/physics/OrientedBox.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ringside {

std::optional<float> OrientedBox::Entry(const Ray& ray) const {
    const Quaternion toBox = Inverse(rotation);
    const Vector3 origin = toBox * (ray.origin - center);
    const Vector3 direction = toBox * ray.direction;

    // Staying below 0 means no entry ahead. A ray from z -5 along +z at half size 1 has middle 5
    // and reach 1, so it enters at 4.
    float entry = -1;
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // Dividing by this zero could give NaN.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > halfSize[axis]) return std::nullopt;
            continue;
        }
        const float middle = -origin[axis] / direction[axis];
        const float reach = halfSize[axis] / std::abs(direction[axis]);
        entry = std::max(entry, middle - reach);
        exit = std::min(exit, middle + reach);
    }
    if (entry < 0 || entry > exit) return std::nullopt;
    return entry;
}

std::optional<Overlap> OrientedBox::OverlapOf(Vector3 ballCenter, float ballRadius) const {
    const Vector3 ball = Inverse(rotation) * (ballCenter - center);
    const Vector3 outside = ball - glm::clamp(ball, -halfSize, halfSize);
    const float distance = glm::length(outside);
    if (distance > ballRadius) return std::nullopt;
    if (distance > 0) return Overlap{rotation * (outside / distance), ballRadius - distance};

    // The ball's centre is inside, so it leaves by the nearest face.
    const Vector3 toFace = halfSize - glm::abs(ball);
    int nearest = 0;
    for (int axis = 1; axis < 3; ++axis) {
        if (toFace[axis] < toFace[nearest]) nearest = axis;
    }
    Vector3 normal{0};
    normal[nearest] = ball[nearest] < 0 ? -1 : 1;
    // With half size 1, a centre at x 0.9 and radius 0.5, the depth is 0.1 + 0.5.
    return Overlap{rotation * normal, toFace[nearest] + ballRadius};
}

}  // namespace ringside
