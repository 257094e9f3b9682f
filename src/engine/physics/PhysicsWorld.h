#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"

namespace ringside {

/// Knows every collider and body. In each step it moves the bodies and hands presses to the colliders.
class PhysicsWorld final : public Object {
public:
    PhysicsWorld();

    std::vector<Handle<BoxCollider>> colliders;
    std::vector<Handle<BoxCollider2D>> flatColliders;
    std::vector<Handle<Rigidbody>> bodies;

private:
    void MoveBodies();
    void FindObstacles();
    void RoutePresses();

    std::vector<Rigidbody::Obstacle> m_obstacles;
    Handle<Node> m_pressed;
};

}  // namespace ringside
