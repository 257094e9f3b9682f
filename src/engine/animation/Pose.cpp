#include "engine/animation/Pose.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/render/Model.h"

namespace ringside {
namespace {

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

}  // namespace

void Pose::Clear() {
    for (Target& target : m_targets) target.mixed = target.rest;
}

void Pose::Blend(Node& root, const ClipPtr& clip, float time, float weight) {
    const std::vector<std::size_t>& targets = Bind(root, clip);
    for (Target& target : m_targets) target.sampled = target.rest;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        Target& target = m_targets[targets[i]];
        target.sampled = FromRest(target, clip->channels[i].curve.Sample(time));
    }

    for (Target& target : m_targets) {
        if (weight >= 1) {
            target.mixed = target.sampled;
        } else {
            target.mixed = {Lerp(target.mixed.vector, target.sampled.vector, weight),
                            Slerp(target.mixed.turn, target.sampled.turn, weight)};
        }
    }
}

void Pose::Apply() const {
    for (const Target& target : m_targets) {
        if (target.node) Write(*target.node, target.property, target.mixed);
    }
}

Pose::Value Pose::Read(const Node& node, AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Rotation: return {.turn = node.LocalRotation()};
        case AnimatedProperty::Position: return {PlaceOf(node)};
        case AnimatedProperty::Scale: return {node.LocalScale()};
        case AnimatedProperty::Active: return {Vector3{node.ActiveSelf() ? 1.0f : 0.0f}};
        case AnimatedProperty::Alpha: return {Vector3{AlphaOf(node)}};
    }
    return {};
}

Pose::Value Pose::FromRest(const Target& target, Vector3 keyed) {
    switch (target.property) {
        case AnimatedProperty::Rotation: return {.turn = target.rest.turn * FromEuler(keyed)};
        case AnimatedProperty::Position: return {target.rest.vector + keyed};
        case AnimatedProperty::Scale: return {target.rest.vector * keyed};
        default: return {keyed};
    }
}

void Pose::Write(Node& node, AnimatedProperty property, const Value& value) {
    switch (property) {
        case AnimatedProperty::Rotation: return node.SetLocalRotation(value.turn);
        case AnimatedProperty::Position: return SetPlace(node, value.vector);
        case AnimatedProperty::Scale: return node.SetLocalScale(value.vector);
        case AnimatedProperty::Active: return node.SetActive(value.vector.x > 0.5f);
        case AnimatedProperty::Alpha: return SetAlpha(node, value.vector.x);
    }
}

const std::vector<std::size_t>& Pose::Bind(Node& root, const ClipPtr& clip) {
    const auto [binding, isNew] = m_bindings.try_emplace(clip);
    if (isNew) {
        for (const ClipChannel& channel : clip->channels) binding->second.push_back(TargetOf(root, channel));
    }
    return binding->second;
}

std::size_t Pose::TargetOf(Node& root, const ClipChannel& channel) {
    Node* node = root.Find(channel.node);
    if (!node) node = root.FindDescendant(channel.node);
    if (!node) Runtime::Current().ReportError(root.Path() + " has no node \"" + channel.node + "\" to animate");

    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        if (m_targets[i].node.Get() == node && m_targets[i].property == channel.property) return i;
    }
    m_targets.push_back({node, channel.property, node ? Read(*node, channel.property) : Value{}});
    return m_targets.size() - 1;
}

}  // namespace ringside
