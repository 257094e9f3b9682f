/*
 * Computes collider shapes from the node's present transform on each call, and enters each
 * collider in the shared PhysicsWorld when it awakes.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace ringside {

OrientedBox BoxCollider::WorldBox() const {
    const Node& node = GetNode();
    // A mirrored node has a negative scale, hence the abs: size 2 at scale -3 gives a half size of
    // 3.
    return {node.TransformPoint(center), node.Rotation(), glm::abs(size * node.LossyScale()) * 0.5f};
}

void BoxCollider::Awake() {
    Shared<PhysicsWorld>().colliders.emplace_back(this);
}

bool BoxCollider2D::Contains(Vector2 point) const {
    const Vector2 center = GetNode().TransformPoint({offset, 0});
    // The node's rotation does not turn the rectangle; its sides stay parallel to the axes.
    const Vector2 halfSize = glm::abs(size * Vector2{GetNode().LossyScale()}) * 0.5f;
    return Rect{center - halfSize, center + halfSize}.Contains(point);
}

void BoxCollider2D::Awake() {
    Shared<PhysicsWorld>().flatColliders.emplace_back(this);
}

}  // namespace ringside
