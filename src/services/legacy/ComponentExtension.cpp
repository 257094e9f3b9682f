/*
 * Finds or adds components by runtime type, and applies rotations and layers to nodes.
 */
#include "services/legacy/ComponentExtension.h"

namespace ringside::SdkTools::ComponentExtension {

Component* GetOrAddComponent(Node& go, const std::type_info& type) {
    for (const auto& owned : go.Components()) {
        Component& component = *owned;
        // The match is exact: a component of a derived class does not count, and one of the
        // requested type is added beside it.
        if (typeid(component) == type) return &component;
    }
    const ComponentType* known = FindComponentType(type);
    return known ? &go.AddComponent(known->make()) : nullptr;
}

void LookAt2D(Node& node, Vector2 point) {
    const Vector3 direction = ToVector3(point) - node.Position();
    // A zero direction has no rotation, so the node keeps its own. The target lies at height 0:
    // from (0, 2, 0) towards the point (3, 4) the direction is (3, -2, 4).
    if (direction != Vector3{0}) node.SetRotation(LookRotation(direction));
}

void SetLayerRecursively(Node& node, int layer) {
    node.SetLayer(layer);
    for (const auto& child : node.Children()) SetLayerRecursively(*child, layer);
}

}  // namespace ringside::SdkTools::ComponentExtension
