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
    /// A rotation as x, y, z and w, or any other property's value in the first three.
    using Value = Vector4;

    /// One property of one node.
    struct Target {
        Handle<Node> node;
        AnimatedProperty property;
        /// Moved by the clip being blended.
        bool moved = false;
        Value rest;
        Value mixed = rest;
    };

    /// Stands for a channel that a later one of the same clip overrides.
    static constexpr std::size_t kOverridden = ~std::size_t{0};

    static Value Read(const Node& node, AnimatedProperty property);
    static Value FromRest(const Target& target, Vector3 keyed);
    static void Write(Node& node, AnimatedProperty property, const Value& value);
    /// Moves the target's mix towards `sampled` by `weight`.
    static void Mix(Target& target, const Value& sampled, float weight);

    /// The index of each channel's target.
    const std::vector<std::size_t>& Bind(Node& root, const ClipPtr& clip);
    std::size_t TargetOf(Node& root, const ClipChannel& channel);

    std::vector<Target> m_targets;
    std::map<ClipPtr, std::vector<std::size_t>> m_bindings;
};

}  // namespace ringside
