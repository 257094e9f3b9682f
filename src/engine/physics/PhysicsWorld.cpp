/*
 * Hooks into two phases of the runtime. The pointer phase finds the node under the mouse and
 * remembers it until the button comes up; the physics phase drops dead handles, records the
 * obstacles and steps the moving bodies against them.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Receivers.h"

namespace ringside {
namespace {

bool TakesPresses(const Node& node) {
    bool takes = false;
    TellReceivers<PressReceiver>(node, [&](const auto& receiver) { takes |= receiver.TakesPresses(); });
    return takes;
}

Handle<Node> PressableAt(Vector2 screenPoint) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return nullptr;
    // Hits come nearest first, and a node that takes no presses does not block those behind it.
    for (const RaycastHit& hit : Physics::RaycastAll(camera->ScreenPointToRay(screenPoint))) {
        if (TakesPresses(hit.collider->GetNode())) return hit.collider->GetNode();
    }
    return nullptr;
}

void TellPress(const Handle<Node>& node, void (PressReceiver::*notice)()) {
    if (!node) return;
    TellReceivers<PressReceiver>(*node, [&](auto& receiver) {
        // Asked again for each receiver, as a node counts as pressable when just one of them takes
        // presses.
        if (receiver.TakesPresses()) (receiver.*notice)();
    });
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    Runtime::Current().Hook(Phase::Pointer, {this, &PhysicsWorld::RoutePresses});
    Runtime::Current().Hook(Phase::Physics, {this, &PhysicsWorld::MoveBodies});
}

void PhysicsWorld::MoveBodies() {
    const auto isGone = [](const auto& handle) { return !handle; };
    // Clearing out must come before FindObstacles, which dereferences the colliders unchecked. It
    // also runs while paused.
    std::erase_if(colliders, isGone);
    std::erase_if(flatColliders, isGone);
    std::erase_if(bodies, isGone);
    if (Time::IsPaused()) return;

    // Boxes are measured once, before the first body moves, so all bodies of a step meet the same
    // obstacles.
    FindObstacles();
    // By index, since a contact may make more bodies.
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        Rigidbody* body = bodies[i].Get();
        if (body && body->IsActiveAndEnabled() && body->IsMoving()) body->Step(m_obstacles);
    }
}

void PhysicsWorld::FindObstacles() {
    m_obstacles.clear();
    for (const Handle<BoxCollider>& collider : colliders) {
        if ((collider->solid || collider->isTrigger) && collider->IsActiveAndEnabled()) {
            m_obstacles.push_back({collider, collider->WorldBox()});
        }
    }
}

void PhysicsWorld::RoutePresses() {
    // The release goes to the node that was pressed, wherever the pointer is now.
    if (Input::GetMouseButtonUp()) TellPress(std::exchange(m_pressed, nullptr), &PressReceiver::OnMouseUp);
    if (Input::GetMouseButtonDown()) {
        m_pressed = PressableAt(Input::MousePosition());
        TellPress(m_pressed, &PressReceiver::OnMouseDown);
    }
}

}  // namespace ringside
