#pragma once

#include "engine/animation/Clip.h"
#include "engine/scene/Node.h"

#include <map>

namespace ringside {

/// Mixes clips and writes the result to the nodes below one root. Positions, rotations and scales count from where
/// a node rested when a clip first moved it.
class Pose {
public:
    /// Starts a new mix with every node at rest.
    void Clear();
    /// Moves the mix towards the clip's pose at that time, by a `weight` from 0 to 1.
    void Blend(Node& root, const ClipPtr& clip, float time, float weight);
    void Apply() const;

private:
    /// Rotations use `turn`, all other properties `vector`.
    struct Value {
        Vector3 vector{};
        Quaternion turn = kNoRotation;
    };

    /// One property of one node.
    struct Target {
        Handle<Node> node;
        AnimatedProperty property;
        Value rest;
        Value mixed = rest;
        Value sampled = rest;
    };

    static Value Read(const Node& node, AnimatedProperty property);
    static Value FromRest(const Target& target, Vector3 keyed);
    static void Write(Node& node, AnimatedProperty property, const Value& value);

    /// The index of each channel's target.
    const std::vector<std::size_t>& Bind(Node& root, const ClipPtr& clip);
    std::size_t TargetOf(Node& root, const ClipChannel& channel);

    std::vector<Target> m_targets;
    std::map<ClipPtr, std::vector<std::size_t>> m_bindings;
};

}  // namespace ringside
