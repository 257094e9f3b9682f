#pragma once

#include "engine/physics/Collider.h"

#include <span>

namespace ringside {

/// Moves its node like a ball of mass 1 that falls, bounces and slides on solid colliders. It never turns the node,
/// and bodies pass through each other. The ball fits into the node's own collider, if there is one.
class Rigidbody final : public Component {
public:
    Vector3 velocity{0};
    bool useGravity = true;
    float gravity = 9.81f;
    /// The share of its speed that it keeps in a bounce.
    float bounciness = 0.3f;
    float friction = 0.6f;

    /// Pushes for the length of one step: a force of 60 adds 1 unit a second.
    void AddForce(Vector3 force);

private:
    friend class PhysicsWorld;

    /// A solid collider or a trigger, as it stands in this step.
    struct Obstacle {
        Handle<BoxCollider> collider;
        OrientedBox box;
    };

    void Awake() override;
    void OnDisable() override { m_touching.clear(); }

    bool IsMoving() const { return useGravity || velocity != Vector3{0}; }
    void Step(std::span<const Obstacle> obstacles);
    void Bounce(Vector3 normal);
    void ReportContacts();

    std::vector<Handle<BoxCollider>> m_touching;
    std::vector<Handle<BoxCollider>> m_touchedBefore;

    RINGSIDE_FIELDS(Rigidbody, (Component), velocity, useGravity, gravity, bounciness, friction)
};

}  // namespace ringside
