/*
 * Builds each template from its XML on first request, keeps a handle to it by resource key, and
 * makes clones of templates or scene nodes. Each clone goes through a fixed order: Clone sets its
 * fields, a given placement follows, and Wake comes last, so that waking components find it
 * complete.
 */
#include "engine/scene/Templates.h"

#include "engine/assets/ResourceStore.h"
#include "engine/assets/XmlLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/scene/NodeBuilder.h"

#include <algorithm>

namespace ringside {
namespace {

struct TemplateCache {
    std::unordered_map<std::string, Handle<Node>> byKey;
};

}  // namespace

Node* LoadTemplate(std::string_view path) {
    const std::string key = ResourceKey(path);
    auto& cache = Shared<TemplateCache>().byKey;
    if (const auto found = cache.find(key); found != cache.end()) return found->second.Get();

    const std::optional<Element> element = Xml().Load(path);
    // A failed lookup is not cached, so the next call for that path tries the XML again.
    if (!element || element->tag != "node") return nullptr;
    Node& built = NodeBuilder::BuildTemplate(*element);
    cache[key] = built;
    return &built;
}

std::vector<std::string> BuiltTemplates() {
    std::vector<std::string> keys;
    for (const auto& [key, built] : Shared<TemplateCache>().byKey) keys.push_back(key);
    // The map has no order of its own; sorting makes the result repeatable.
    std::ranges::sort(keys);
    return keys;
}

Node& Instantiate(const Node& original, Node* parent) {
    Node& clone = NodeBuilder::Clone(original, parent);
    NodeBuilder::Wake({&clone});
    return clone;
}

Node& Instantiate(const Node& original, Vector3 position, const Quaternion& rotation) {
    Node& clone = NodeBuilder::Clone(original, nullptr);
    // With no parent given, the clone sits directly below the stage's root, so its local placement
    // serves as its place in the world.
    clone.SetLocalPosition(position);
    clone.SetLocalRotation(rotation);
    NodeBuilder::Wake({&clone});
    return clone;
}

Node* Instantiate(std::string_view path, Node* parent) {
    const Node* original = LoadTemplate(path);
    return original ? &Instantiate(*original, parent) : nullptr;
}

}  // namespace ringside
