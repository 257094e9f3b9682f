#pragma once

#include "engine/scene/Node.h"

namespace ringside::GameFramework::Util {

/// The node at that path below `tf`, or null.
Node* Child(const Node& tf, std::string_view subnode);
/// The node of that name under the same parent, or null.
Node* Peer(const Node& go, std::string_view subnode);

/// Moves `go` under `root`, keeping its local placement. With `need_init` it is put at the origin instead, unturned
/// and unscaled, on root's layer. Nothing happens when either is null.
void SetParent(Handle<Node> root, Handle<Node> go, bool need_init);
/// A new, empty node at the origin of `root`, or at the top of the scene.
Node& NewSceneObject(Handle<Node> root, std::string name);
/// A clone of `original` at the origin of `parent`; null when there is no original.
Node* AddChildByGUI(Handle<Node> parent, Handle<Node> original);
void ClearChild(Handle<Node> tf);

/// The scene's active node of that name, or a new one at its top.
Node& FindOrCreateNode(const std::string& name);

template <class T>
T* FindInParents(Handle<Node> go) {
    return go ? go->GetComponentInParent<T>() : nullptr;
}

}  // namespace ringside::GameFramework::Util

namespace ringside::ViewExtension {

template <class T>
T& GetOrAddComponent(Node& go) {
    return go.GetOrAddComponent<T>();
}

/// False for the nodes of a template.
bool InScene(const Node& go);
/// Includes inactive nodes.
void SetLayerRecursively(Node& tf, int layer);

/// Between points in space and points on the ground.
inline Vector2 ToVector2(Vector3 v) {
    return {v.x, v.z};
}
inline Vector3 ToVector3(Vector2 v, float y = 0) {
    return {v.x, y, v.y};
}

/// Turns the node about the vertical axis towards a point on the ground.
void LookAt2D(Node& tf, Vector2 p);

/// Sets, or adds to, one axis of one of a node's vectors: `ViewExtension::SetPositionX(node, 3)`.
template <auto Get, auto Set>
struct AxisSetter {
    int axis;
    bool adds;

    void operator()(Node& tf, float value) const {
        Vector3 vector = (tf.*Get)();
        vector[axis] = adds ? vector[axis] + value : value;
        (tf.*Set)(vector);
    }
};
using PositionAxis = AxisSetter<&Node::Position, &Node::SetPosition>;
using LocalPositionAxis = AxisSetter<&Node::LocalPosition, &Node::SetLocalPosition>;
using LocalScaleAxis = AxisSetter<&Node::LocalScale, &Node::SetLocalScale>;

inline constexpr PositionAxis SetPositionX{0, false}, SetPositionY{1, false}, SetPositionZ{2, false};
inline constexpr PositionAxis AddPositionX{0, true}, AddPositionY{1, true}, AddPositionZ{2, true};
inline constexpr LocalPositionAxis SetLocalPositionX{0, false}, SetLocalPositionY{1, false},
    SetLocalPositionZ{2, false};
inline constexpr LocalPositionAxis AddLocalPositionX{0, true}, AddLocalPositionY{1, true}, AddLocalPositionZ{2, true};
inline constexpr LocalScaleAxis SetLocalScaleX{0, false}, SetLocalScaleY{1, false}, SetLocalScaleZ{2, false};
inline constexpr LocalScaleAxis AddLocalScaleX{0, true}, AddLocalScaleY{1, true}, AddLocalScaleZ{2, true};

}  // namespace ringside::ViewExtension
