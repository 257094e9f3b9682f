/*
 * Keeps the description of a component class under both its name and its C++ type, and turns the
 * text of a reference in a template into a node.
 */
#include "engine/scene/ComponentTypes.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Templates.h"

#include <typeindex>

namespace ringside {
namespace {

struct Registry {
    std::unordered_map<std::string, ComponentType> byName;
    std::unordered_map<std::type_index, ComponentType> byType;
};

template <class Key>
const ComponentType* Lookup(const std::unordered_map<Key, ComponentType>& types, const Key& key) {
    const auto found = types.find(key);
    // An unordered_map does not move its elements when it grows, so this pointer outlasts later
    // registrations.
    return found == types.end() ? nullptr : &found->second;
}

}  // namespace

void AddComponentType(const std::type_info& type, const ComponentType& description) {
    Shared<Registry>().byName[TypeName(type)] = description;
    Shared<Registry>().byType[type] = description;
}

const ComponentType* FindComponentType(const std::string& name) {
    return Lookup(Shared<Registry>().byName, name);
}

const ComponentType* FindComponentType(const std::type_info& type) {
    return Lookup(Shared<Registry>().byType, std::type_index{type});
}

Node& ResolveReference(const Node& from, std::string_view text) {
    const bool isTemplate = text.starts_with('@');
    // "@ui/shop" loads the template "ui/shop", while "../bar" is walked from `from`.
    Node* node = isTemplate ? LoadTemplate(text.substr(1)) : from.Find(text);
    // RejectField must not return, since the next line dereferences `node`.
    if (!node) RejectField(text, isTemplate ? "a template" : "the path of a node");
    return *node;
}

}  // namespace ringside
