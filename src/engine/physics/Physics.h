#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

#include <limits>

namespace ringside {

struct RaycastHit {
    Handle<BoxCollider> collider;
    float distance = 0;

    /// The node of the body that the collider belongs to, or else the collider's own.
    Node& GetNode() const;
};

namespace Physics {

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// In a mask, bit n stands for the nodes of layer n.
inline constexpr int kAllLayers = -1;

/// The nearest enabled collider that the ray enters. One that the ray starts in does not count.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited, int layerMask = kAllLayers);
/// All of them, the nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kUnlimited, int layerMask = kAllLayers);

}  // namespace Physics

namespace Physics2D {

/// An enabled flat collider at that point of the world's x-y plane, if there is one.
Handle<BoxCollider2D> OverlapPoint(Vector2 point);

}  // namespace Physics2D
}  // namespace ringside
