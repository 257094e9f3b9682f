/*
 * Answers ray and point queries by walking through the shared PhysicsWorld's lists. Raycast takes
 * the front of RaycastAll's sorted hits, so it still tests every collider.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace ringside {

Node& RaycastHit::GetNode() const {
    const auto* body = collider->GetNode().GetComponentInParent<Rigidbody>();
    return body ? body->GetNode() : collider->GetNode();
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    for (const Handle<BoxCollider>& collider : Shared<PhysicsWorld>().colliders) {
        // The handle is checked first, since dead ones stay listed until the next physics phase.
        // Mask 8 lets layer 3 pass: 8 >> 3 is 1.
        if (!collider || !collider->IsActiveAndEnabled() || !((layerMask >> collider->GetNode().Layer()) & 1)) continue;
        const std::optional<float> distance = collider->WorldBox().Entry(ray);
        if (distance && *distance <= maxDistance) hits.push_back({collider, *distance});
    }
    // Stable, so colliders at equal distance keep their order in the list.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

Handle<BoxCollider2D> Physics2D::OverlapPoint(Vector2 point) {
    for (const Handle<BoxCollider2D>& collider : Shared<PhysicsWorld>().flatColliders) {
        // Where flat colliders overlap, the first in the list wins.
        if (collider && collider->IsActiveAndEnabled() && collider->Contains(point)) return collider;
    }
    return nullptr;
}

}  // namespace ringside
