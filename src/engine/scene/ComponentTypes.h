#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/Node.h"

namespace ringside {

/// How templates make, set and copy one class of component.
struct ComponentType {
    Owned<Component> (*make)();
    /// False if the class has no such field.
    bool (*set)(Component& component, std::string_view field, std::string_view text);
    void (*copy)(const Component& from, Component& to, const CloneMap& map);
};

void AddComponentType(const std::type_info& type, const ComponentType& description);
const ComponentType* FindComponentType(const std::string& name);
const ComponentType* FindComponentType(const std::type_info& type);

/// The node that a reference in a template names: a path from `from` ("../bar", "."), or "@" and the resource path of
/// another template. Rejects the text if there is none.
Node& ResolveReference(const Node& from, std::string_view text);

namespace detail {

template <class T>
void ReadField(const Node&, std::string_view text, T& value) {
    ParseField(text, value);
}

template <class T>
void ReadField(const Node& from, std::string_view text, Handle<T>& value) {
    Node& node = ResolveReference(from, text);
    if constexpr (std::is_same_v<T, Node>) {
        value = node;
    } else {
        value = node.GetComponent<T>();
        if (!value) RejectField(text, "a node with a " + TypeName(typeid(T)));
    }
}

template <class T>
void ReadField(const Node& from, std::string_view text, std::vector<Handle<T>>& values) {
    values.clear();
    for (const std::string_view item : SplitField(text, ",")) ReadField(from, item, values.emplace_back());
}

template <class T>
void CopyField(const T& from, T& to, const CloneMap&) {
    to = from;
}

template <class T>
void CopyField(const Handle<T>& from, Handle<T>& to, const CloneMap& map) {
    to = map(from);
}

template <class T>
void CopyField(const std::vector<Handle<T>>& from, std::vector<Handle<T>>& to, const CloneMap& map) {
    to.clear();
    for (const Handle<T>& item : from) to.push_back(map(item));
}

template <class T>
bool SetField(Component& component, std::string_view field, std::string_view text) {
    bool found = false;
    ForEachField<T>([&](std::string_view name, auto member) {
        if (name.substr(name.starts_with("m_") ? 2 : 0) != field) return;
        ReadField(component.GetNode(), text, static_cast<T&>(component).*member);
        found = true;
    });
    return found;
}

template <class T>
void CopyFields(const Component& from, Component& to, const CloneMap& map) {
    ForEachField<T>([&](std::string_view, auto member) {
        CopyField(static_cast<const T&>(from).*member, static_cast<T&>(to).*member, map);
    });
}

template <class T>
void RegisterComponent() {
    using Described = std::remove_pointer_t<decltype(NearestDescribed(static_cast<T*>(nullptr)))>;
    AddComponentType(typeid(T),
                     {[]() -> Owned<Component> { return Make<T>(); }, SetField<Described>, CopyFields<Described>});
}

}  // namespace detail

/// Lets templates name these components by their class names, and lets nodes that carry them be cloned.
template <class... T>
void RegisterComponents() {
    (detail::RegisterComponent<T>(), ...);
}

}  // namespace ringside
