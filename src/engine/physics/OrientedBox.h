#pragma once

#include "engine/render/Ray.h"

namespace ringside {

/// How a ball lies in or on a box.
struct Overlap {
    /// The shortest way out for the ball.
    Vector3 normal{};
    float depth = 0;
};

/// A box anywhere in the world, turned any way.
struct OrientedBox {
    Vector3 center{};
    Quaternion rotation = kNoRotation;
    Vector3 halfSize{};

    /// How far along the ray it enters the box; none if it misses or starts inside.
    std::optional<float> Entry(const Ray& ray) const;
    std::optional<Overlap> OverlapOf(Vector3 ballCenter, float ballRadius) const;
};

}  // namespace ringside
