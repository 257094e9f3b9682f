#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace ringside {

/// A ball of energy that hops up from a worker and flies into the tank. It is only for show, and flies many times.
class EnergySphere final : public Object {
public:
    /// A copy of `original` below the worker, in the world's colour.
    EnergySphere(const Node& original, Node& worker, int worldId);

    /// The points are in the world.
    void Launch(Vector3 from, Vector3 hop, Vector3 tank);
    bool IsFlying() const { return target->ActiveSelf(); }

private:
    void FlyTo(Vector3 tank);
    void Arrive();

    Handle<Node> target;
    Handle<Node> effect;
};

}  // namespace ringside
