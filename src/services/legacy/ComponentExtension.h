#pragma once

#include "engine/scene/ComponentTypes.h"

/// Small helpers on nodes that came with the services.
namespace ringside::SdkTools::ComponentExtension {

template <class T>
T& GetOrAddComponent(Node& go) {
    return go.GetOrAddComponent<T>();
}
/// Null when the node has none and the class is not registered.
Component* GetOrAddComponent(Node& go, const std::type_info& type);

inline bool InScene(const Node& go) {
    return go.IsAlive() && !go.IsTemplate();
}

// Between the world and the ground plane.
inline Vector2 ToVector2(Vector3 point) {
    return {point.x, point.z};
}
inline Vector3 ToVector3(Vector2 point, float height = 0) {
    return {point.x, height, point.y};
}

/// Turns the node towards a point of the ground plane.
void LookAt2D(Node& node, Vector2 point);
void SetLayerRecursively(Node& node, int layer);

namespace detail {
enum Axis { X, Y, Z };

inline Vector3 With(Vector3 vector, Axis axis, float value) {
    vector[axis] = value;
    return vector;
}
inline Vector3 Plus(Vector3 vector, Axis axis, float value) {
    return With(vector, axis, vector[axis] + value);
}
}  // namespace detail

// SetPositionX, AddLocalScaleZ and so on: one coordinate of Position, LocalPosition or LocalScale.
#define RINGSIDE_COORDINATE(What, Axis)                                 \
    inline void Set##What##Axis(Node& node, float value) {              \
        node.Set##What(detail::With(node.What(), detail::Axis, value)); \
    }                                                                   \
    inline void Add##What##Axis(Node& node, float value) {              \
        node.Set##What(detail::Plus(node.What(), detail::Axis, value)); \
    }
#define RINGSIDE_COORDINATES(What) \
    RINGSIDE_COORDINATE(What, X) RINGSIDE_COORDINATE(What, Y) RINGSIDE_COORDINATE(What, Z)
RINGSIDE_COORDINATES(Position)
RINGSIDE_COORDINATES(LocalPosition)
RINGSIDE_COORDINATES(LocalScale)
#undef RINGSIDE_COORDINATES
#undef RINGSIDE_COORDINATE

}  // namespace ringside::SdkTools::ComponentExtension
