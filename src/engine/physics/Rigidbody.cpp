#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Receivers.h"

#include <algorithm>
#include <cmath>

namespace ringside {
namespace {

constexpr float kLeastRadius = 0.05f;
/// A body this near still touches, so that resting on a floor is one contact and not many.
constexpr float kSkin = 0.01f;
/// Slower impacts do not bounce, which lets a body come to rest.
constexpr float kLeastBounceSpeed = 1.5f;
constexpr float kMostSubsteps = 32;

bool Contains(const std::vector<Handle<BoxCollider>>& colliders, const Handle<BoxCollider>& collider) {
    return std::ranges::find(colliders, collider) != colliders.end();
}

void TellBoth(Node& body, Node& other, void (ContactReceiver::*notice)(Node&)) {
    TellReceivers<ContactReceiver>(body, [&](auto& receiver) { (receiver.*notice)(other); });
    TellReceivers<ContactReceiver>(other, [&](auto& receiver) { (receiver.*notice)(body); });
}

}  // namespace

void Rigidbody::AddForce(Vector3 force) {
    velocity += force * Time::kStep;
}

void Rigidbody::Awake() {
    Shared<PhysicsWorld>().bodies.emplace_back(this);
}

void Rigidbody::Step(std::span<const Obstacle> obstacles) {
    Node& node = GetNode();
    const auto* own = node.GetComponent<BoxCollider>();
    const OrientedBox shape = own ? own->WorldBox() : OrientedBox{node.Position()};
    const float radius = std::max(kLeastRadius, std::min({shape.halfSize.x, shape.halfSize.y, shape.halfSize.z}));

    if (useGravity) velocity.y -= gravity * Time::kStep;
    m_touchedBefore.swap(m_touching);
    m_touching.clear();

    // No move is longer than the radius, so a fast body does not pass through a thin floor.
    const float substeps = std::clamp(std::ceil(glm::length(velocity) * Time::kStep / radius), 1.0f, kMostSubsteps);
    Vector3 center = shape.center;
    for (int i = 0; i < static_cast<int>(substeps); ++i) {
        center += velocity * (Time::kStep / substeps);
        for (const auto& [collider, box] : obstacles) {
            const auto overlap = box.OverlapOf(center, radius + kSkin);
            if (!overlap || !collider || collider.Get() == own) continue;
            if (!Contains(m_touching, collider)) m_touching.push_back(collider);
            if (collider->isTrigger || overlap->depth <= kSkin) continue;
            center += overlap->normal * (overlap->depth - kSkin);
            Bounce(overlap->normal);
        }
    }
    node.SetPosition(node.Position() + center - shape.center);
    ReportContacts();
}

void Rigidbody::Bounce(Vector3 normal) {
    const float impact = -glm::dot(velocity, normal);
    if (impact <= 0) return;
    const Vector3 sliding = velocity + normal * impact;
    const float rebound = impact > kLeastBounceSpeed ? impact * bounciness : 0;
    velocity = MoveTowards(sliding, Vector3{0}, friction * impact) + normal * rebound;
}

void Rigidbody::ReportContacts() {
    // By index, since a receiver may disable the body, which empties the list.
    for (std::size_t i = 0; i < m_touching.size(); ++i) {
        const Handle<BoxCollider> other = m_touching[i];
        if (!other || Contains(m_touchedBefore, other)) continue;
        TellBoth(GetNode(), other->GetNode(),
                 other->isTrigger ? &ContactReceiver::OnTriggerEnter : &ContactReceiver::OnCollisionEnter);
    }
    for (const Handle<BoxCollider>& other : m_touchedBefore) {
        if (other && other->isTrigger && !Contains(m_touching, other)) {
            TellBoth(GetNode(), other->GetNode(), &ContactReceiver::OnTriggerExit);
        }
    }
}

}  // namespace ringside
