/*
 * Mixes the clips of a player into one value for each animated property and writes the results to
 * the nodes. ClipPlayer::ApplyPose calls Clear, then Blend for each layer from the oldest to the
 * current, then Apply, and no node changes before that last call. A target remembers the rest
 * value that its node had when a clip first needed it.
 */
#include "engine/animation/Pose.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/render/Model.h"

#include <algorithm>
#include <utility>

namespace ringside {
namespace {

// SetAlpha must ask for the components in this same order, or the rest value would be read from
// one and written to another. A node with none of them reads as 1, and setting it does nothing.
float AlphaOf(const Node& node) {
    if (const auto* group = node.GetComponent<CanvasGroup>()) return group->Alpha();
    if (const auto* graphic = node.GetComponent<Graphic>()) return graphic->GetColor().a;
    if (const auto* model = node.GetComponent<Model>()) return model->Tint().a;
    return 1;
}

void SetAlpha(Node& node, float alpha) {
    if (auto* group = node.GetComponent<CanvasGroup>()) {
        group->SetAlpha(alpha);
    } else if (auto* graphic = node.GetComponent<Graphic>()) {
        graphic->SetColor(graphic->GetColor().WithAlpha(alpha));
    } else if (auto* model = node.GetComponent<Model>()) {
        model->SetTint(model->Tint().WithAlpha(alpha));
    }
}

/// A canvas node counts from its anchors, which move with the size of the screen.
Vector3 PlaceOf(const Node& node) {
    const auto* rect = node.GetComponent<RectTransform>();
    return rect ? Vector3{rect->AnchoredPosition(), 0} : node.LocalPosition();
}

void SetPlace(Node& node, Vector3 place) {
    if (auto* rect = node.GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition(place);
    } else {
        node.SetLocalPosition(place);
    }
}

// The quaternion takes w first, while the vector holds it last.
Quaternion TurnOf(const Vector4& value) {
    return {value.w, value.x, value.y, value.z};
}

Vector4 ValueOf(const Quaternion& turn) {
    return {turn.x, turn.y, turn.z, turn.w};
}

}  // namespace

void Pose::Clear() {
    // Each pose starts from rest and not from the previous pose, so mixes do not pile up.
    for (Target& target : m_targets) target.mixed = target.rest;
}

void Pose::Blend(Node& root, const ClipPtr& clip, float time, float weight) {
    const std::vector<std::size_t>& targets = Bind(root, clip);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i] == kOverridden) continue;
        Target& target = m_targets[targets[i]];
        Mix(target, FromRest(target, clip->channels[i].curve.Sample(time)), weight);
        target.moved = true;
    }
    // What the clip does not move goes towards rest.
    for (Target& target : m_targets) {
        // If an earlier clip raised an arm that this one does not move, the arm is a quarter of
        // the way back to rest at weight 0.25. The exchange also resets the flag for the next
        // Blend.
        if (!std::exchange(target.moved, false)) Mix(target, target.rest, weight);
    }
}

void Pose::Mix(Target& target, const Value& sampled, float weight) {
    if (weight >= 1) {
        target.mixed = sampled;
    } else if (target.property == AnimatedProperty::Rotation) {
        // Slerp keeps the turn at unit length, which mixing the four numbers one by one would not.
        target.mixed = ValueOf(Slerp(TurnOf(target.mixed), TurnOf(sampled), weight));
    } else {
        target.mixed = Lerp(target.mixed, sampled, weight);
    }
}

void Pose::Apply() const {
    for (const Target& target : m_targets) {
        // Empty if the node was not found or has been destroyed since.
        if (target.node) Write(*target.node, target.property, target.mixed);
    }
}

// All properties share one four-number form. Active and alpha are repeated in x, y and z, and
// Write looks at x alone.
Pose::Value Pose::Read(const Node& node, AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Rotation: return ValueOf(node.LocalRotation());
        case AnimatedProperty::Position: return {PlaceOf(node), 0};
        case AnimatedProperty::Scale: return {node.LocalScale(), 0};
        case AnimatedProperty::Active: return {Vector3{node.ActiveSelf() ? 1.0f : 0.0f}, 0};
        case AnimatedProperty::Alpha: return {Vector3{AlphaOf(node)}, 0};
    }
    return {};
}

// Rotation, position and scale count from rest, while active and alpha are absolute. Rest position
// 0 2 0 with key 0 1 0 gives 0 3 0, and rest scale 2 with key 1.5 gives 3.
Pose::Value Pose::FromRest(const Target& target, Vector3 keyed) {
    const Vector3 rest{target.rest};
    switch (target.property) {
        case AnimatedProperty::Rotation: return ValueOf(TurnOf(target.rest) * FromEuler(keyed));
        case AnimatedProperty::Position: return {rest + keyed, 0};
        case AnimatedProperty::Scale: return {rest * keyed, 0};
        default: return {keyed, 0};
    }
}

void Pose::Write(Node& node, AnimatedProperty property, const Value& value) {
    switch (property) {
        case AnimatedProperty::Rotation: return node.SetLocalRotation(TurnOf(value));
        case AnimatedProperty::Position: return SetPlace(node, Vector3{value});
        case AnimatedProperty::Scale: return node.SetLocalScale(Vector3{value});
        // During a fade the value can lie between 0 and 1, so the node switches as the mix crosses
        // the middle.
        case AnimatedProperty::Active: return node.SetActive(value.x > 0.5f);
        case AnimatedProperty::Alpha: return SetAlpha(node, value.x);
    }
}

const std::vector<std::size_t>& Pose::Bind(Node& root, const ClipPtr& clip) {
    const auto [binding, isNew] = m_bindings.try_emplace(clip);
    // The nodes are looked up once per clip. One that is added or renamed later is not searched
    // for again.
    if (!isNew) return binding->second;

    std::vector<std::size_t>& targets = binding->second;
    targets.reserve(clip->channels.size());
    for (const ClipChannel& channel : clip->channels) targets.push_back(TargetOf(root, channel));
    // The last channel for a property holds.
    for (auto target = targets.begin(); target != targets.end(); ++target) {
        // Only later entries are searched, so the earlier of two equal targets gives way. That
        // happens when a name and a path lead to the same node.
        if (std::find(target + 1, targets.end(), *target) != targets.end()) *target = kOverridden;
    }
    // Each player meets its clips one by one and keeps their targets for good, so they take no more room than needed.
    m_targets.shrink_to_fit();
    return targets;
}

std::size_t Pose::TargetOf(Node& root, const ClipChannel& channel) {
    Node* node = root.Find(channel.node);
    if (!node) node = root.FindDescendant(channel.node);
    // The channel still gets a target, without a node, so that indices keep matching the clip's
    // channels.
    if (!node) Runtime::Current().ReportError(root.Path() + " has no node \"" + channel.node + "\" to animate");

    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        // Clips that move the same property share a target. A second target would take its rest
        // value from a node that is already in motion.
        if (m_targets[i].node.Get() == node && m_targets[i].property == channel.property) return i;
    }
    m_targets.push_back(
        {.node = node, .property = channel.property, .rest = node ? Read(*node, channel.property) : Value{}});
    return m_targets.size() - 1;
}

}  // namespace ringside
