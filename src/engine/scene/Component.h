#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Object.h"

#include <unordered_map>

namespace ringside {

class Node;
class CanvasElement;
struct Element;

/// Leads from the nodes and components of a tree that is being cloned to their copies.
class CloneMap {
public:
    void Add(const Object& original, Object& copy) { m_copies[&original] = &copy; }

    /// The copy, or the object itself if it lies outside the tree.
    template <class T>
    Handle<T> operator()(const Handle<T>& original) const {
        const auto found = m_copies.find(original.Get());
        return found == m_copies.end() ? original : Handle<T>{static_cast<T*>(found->second)};
    }

private:
    std::unordered_map<const Object*, Object*> m_copies;
};

/// A piece of a node, which owns it. Clean up in OnDestroy: by the time of the destructor the node may be freed.
class Component : public Object {
public:
    /// Not yet usable in the constructor.
    Node& GetNode() const { return *m_node; }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// True from OnEnable to OnDisable.
    bool IsActiveAndEnabled() const { return m_running; }
    /// This component if it is a canvas element, else null: the canvas asks it of every component that it passes, at
    /// each picture and each touch, where a cast would cost several times as much.
    virtual CanvasElement* AsCanvasElement() { return nullptr; }

protected:
    /// Inside the call that made it, once its fields are set, whether the node is active or not.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// The node, or one above it, has a new parent. `keptWorld` is false if only local placement was kept.
    virtual void OnParentChanged(bool /*keptWorld*/) {}
    /// A child came, went, changed its place in the order or was switched on or off.
    virtual void OnChildrenChanged() {}
    /// The node's RectTransform has a new size or pivot.
    virtual void OnRectChanged() {}

    /// Reads what is nested in its element of a template, after the fields are set.
    virtual void Load(const Element& element);
    /// Copies what Load read to a clone, after the fields are copied. `original` is of the same class.
    virtual void CopyFrom(const Component& /*original*/, const CloneMap& /*map*/) {}

private:
    friend class Node;
    friend class NodeBuilder;
    friend class RectTransform;
    friend class Script;

    void Wake();
    void Refresh();
    void End();
    virtual void OnStateChanged() {}

    Node* m_node = nullptr;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_running = false;
    bool m_ended = false;

    RINGSIDE_FIELDS(Component, (), m_enabled)
};

}  // namespace ringside
