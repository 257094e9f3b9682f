#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace ringside {

/// A place in the scene tree, with a transform, children and components, all of which it owns.
class Node final : public Object {
public:
    /// A new, empty node at the origin of `parent`, or at the top of the scene.
    static Node& Create(std::string name, Node* parent = nullptr);

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    /// From 0 to 31.
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    // The tree.

    /// Null at the top of the scene.
    Node* Parent() const { return m_parent && m_parent->m_parent ? m_parent : nullptr; }
    /// Appends this node to the children of `parent`, keeping its placement in the world or its local one.
    void SetParent(Node* parent, bool keepWorld = true);
    const std::vector<Owned<Node>>& Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Node& GetChild(int index) const { return *m_children.at(index); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(m_parent->ChildCount() - 1); }
    /// True for the node itself too.
    bool IsChildOf(const Node& ancestor) const;
    /// True for the nodes of a loaded template, which exist only to be cloned.
    bool IsTemplate() const;

    /// The node at a path such as "bg/close#btn", active or not. ".." is the parent, "." and "" this node.
    Node* Find(std::string_view path) const;
    /// The first node of that name anywhere below, active or not.
    Node* FindDescendant(std::string_view name) const;
    /// The names from the top of the scene down to this node.
    std::string Path() const;

    // Placement relative to the parent.

    const Vector3& LocalPosition() const { return m_position; }
    const Quaternion& LocalRotation() const { return m_rotation; }
    const Vector3& LocalScale() const { return m_scale; }
    Vector3 LocalEulerAngles() const { return ToEuler(m_rotation); }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    /// Turns about the node's own axes.
    void Rotate(Vector3 degrees);

    // Placement in the world.

    const Matrix& LocalToWorld() const;
    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales from the top down.
    Vector3 LossyScale() const;
    Vector3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vector3 position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(Vector3 point) { SetRotation(LookRotation(point - Position())); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4{local, 1}; }
    /// Gives 0 along an axis whose scale is 0.
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Components. A search by class finds derived classes too.

    const std::vector<Owned<Component>>& Components() const { return m_components; }

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(Make<T>()));
    }
    Component& AddComponent(Owned<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_components) {
            if (T* found = dynamic_cast<T*>(component.Get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    /// On this node or the nearest one above it.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !Parent() ? found : Parent()->GetComponentInParent<T>();
    }

    /// On this node or the first one below it, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (T* found = GetComponent<T>()) return found;
        for (const auto& child : m_children) {
            if (!includeInactive && !child->m_activeSelf) continue;
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Component* component : ComponentsBelow(includeInactive)) {
            if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }

private:
    friend class NodeBuilder;
    friend class Stage;

    std::vector<Component*> ComponentsBelow(bool includeInactive) const;
    void CollectComponents(std::vector<Component*>& found, bool includeInactive) const;
    Node& Adopt(Owned<Node> child);
    Component& Attach(Owned<Component> component);
    Owned<Node> LeaveParent();
    void MarkMoved();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& changed);
    void TellChildrenChanged();
    void Remove(Component& component);
    void Demolish();
    bool EndComponents();
    void RetireContents();

    std::string m_name;
    std::string m_tag;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_survivesSceneLoad = false;
    mutable bool m_moved = true;

    Vector3 m_position{0};
    Quaternion m_rotation = kNoRotation;
    Vector3 m_scale{1};
    mutable Matrix m_localToWorld{1};

    Node* m_parent = nullptr;  // The owner. Nodes at the top of the scene belong to a hidden node of the Stage.
    std::vector<Owned<Node>> m_children;
    std::vector<Owned<Component>> m_components;
};

/// Destroys a node with all below it, or one component, at the end of this frame or after `delay` game seconds.
/// Until then it works as before. One that is null or gone is ignored.
void Destroy(Handle<Node> node, float delay = 0);
void Destroy(Handle<Component> component, float delay = 0);
void DestroyImmediate(Handle<Node> node);

/// Keeps a node at the top of the scene, and so all below it, when another scene replaces this one.
void DontDestroyOnLoad(Node& node);

/// The first active node of the scene with that name, or at that path below such a node.
Node* FindNode(std::string_view nameOrPath);
/// The first active node of the scene with that tag.
Node* FindNodeWithTag(std::string_view tag);

/// The hidden node above the top of the scene, for walking all of it.
const Node& SceneRoot();

/// The first component of that class on an active node of the scene.
template <class T>
T* FindComponent() {
    return SceneRoot().GetComponentInChildren<T>();
}

}  // namespace ringside
