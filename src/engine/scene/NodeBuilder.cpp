/*
 * Turns XML elements or existing nodes into new trees below a given parent, in passes over the
 * whole batch. The XML path goes from Build through AddNode and Fill, which make the nodes and
 * attach their components, to ReadFields, which works off the m_unread queue. The cloning path
 * makes its tree in Copy, then sets the fields from m_uncopied with a finished map of originals to
 * copies. Waking is a separate last step: BuildScene and AddComponent see to it themselves, Clone
 * leaves it to the caller, and templates go without.
 */
#include "engine/scene/NodeBuilder.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <stdexcept>

namespace ringside {
namespace {

// Inclusive. The message in Fill spells the range out, so the two must change together.
constexpr int kLastLayer = 31;

/// Canvas nodes leave out the depth, and turn about z alone.
Vector3 ReadVector(const Element& element, std::string_view name, Vector3 fallback) {
    const auto count = SplitField(element.Get<std::string>(name), " ").size();
    // A scale of "3 4" becomes (3, 4, 1), as z comes from the fallback; a rotation of "45" becomes
    // (0, 0, 45) on the next line.
    if (count == 2) return {element.Get<Vector2>(name), fallback.z};
    if (count == 1 && name == "rotation") return {0, 0, element.Get<float>(name)};
    return element.Get(name, fallback);
}

// typeid looks through the reference to the most derived class, so a plain Component& still finds
// the entry of its real type.
const ComponentType& TypeOf(const Component& component) {
    const ComponentType* type = FindComponentType(typeid(component));
    if (!type) throw std::logic_error(TypeName(typeid(component)) + " cannot be cloned, as it is not registered");
    return *type;
}

}  // namespace

Node& NodeBuilder::BuildTemplate(const Element& element) {
    return *Build({&element}, Shared<Stage>().Templates()).front();
}

void NodeBuilder::BuildScene(const Element& scene) {
    std::vector<const Element*> elements;
    for (const Element& child : scene.children) {
        // Every tag is checked before Build runs, so a wrong one is reported with no node made
        // yet.
        if (child.tag != "node") child.Fail("a scene holds only nodes");
        elements.push_back(&child);
    }
    Wake(Build(elements, Shared<Stage>().Root()));
}

Node& NodeBuilder::Clone(const Node& original, Node* parent) {
    NodeBuilder builder;
    CloneMap map;
    Node& clone = builder.Copy(original, parent ? *parent : Shared<Stage>().Root(), map);
    clone.m_name += "(Clone)";
    // The fields wait until Copy has been through the whole tree, since a component may refer to
    // one that is made later and the map must know both by then.
    for (const auto& [from, to] : builder.m_uncopied) {
        TypeOf(*from).copy(*from, *to, map);
        to->CopyFrom(*from, map);
    }
    return clone;
}

void NodeBuilder::Wake(const std::vector<Node*>& roots) {
    std::vector<Component*> components;
    for (Node* root : roots) root->CollectComponents(components, true);
    // Scripts come last, so that the images, cameras and animators they reach for are ready.
    std::ranges::stable_partition(components, [](Component* component) { return !dynamic_cast<Script*>(component); });
    for (Component* component : components) component->Wake();
    // A parent is told once for each root it gained, and only after the components of all roots
    // are awake.
    for (Node* root : roots) {
        if (root->m_parent) root->m_parent->TellChildrenChanged();
    }
}

Component& NodeBuilder::AddComponent(Node& node, const Element& element) {
    const ComponentType* type = FindComponentType(element.tag);
    if (!type) element.Fail("there is no component <" + element.tag + ">");
    Component& component = node.Attach(type->make());
    // A builder with a single queued entry lets one component go through the same field reading as
    // a whole tree.
    NodeBuilder builder;
    builder.m_unread.push_back({&component, &element});
    try {
        builder.ReadFields();
    } catch (...) {
        // The component had to be attached before its fields were read, so a failure takes it off
        // again and the node keeps no half-configured part.
        node.Remove(component);
        throw;
    }
    if (!node.IsTemplate()) component.Wake();
    return component;
}

// All or nothing: if any element fails, every root made by this call is demolished and the
// exception goes on to the caller.
std::vector<Node*> NodeBuilder::Build(const std::vector<const Element*>& elements, Node& parent) {
    NodeBuilder builder;
    std::vector<Node*> roots;
    try {
        for (const Element* element : elements) {
            // The root is recorded before Fill runs, so the handler below also finds a tree that
            // failed halfway.
            roots.push_back(&AddNode(parent, element->Get("active", true)));
            builder.Fill(*roots.back(), *element);
        }
        builder.ReadFields();
    } catch (...) {
        for (Node* root : roots) root->Demolish();
        throw;
    }
    return roots;
}

Node& NodeBuilder::AddNode(Node& parent, bool active) {
    Node& node = parent.Adopt(Make<Node>());
    node.m_activeSelf = active;
    // Relies on the parent's flag being settled first, so trees are made from the top down. An
    // active node under an inactive one has m_activeSelf true and this false.
    node.m_activeInHierarchy = active && parent.m_activeInHierarchy;
    return node;
}

void NodeBuilder::Fill(Node& node, const Element& element) {
    element.Allow({"name", "tag", "layer", "active", "position", "rotation", "scale", "rect", "anchor", "pivot", "size",
                   "inset"});
    node.m_name = element.Get<std::string>("name");
    node.m_tag = element.Get<std::string>("tag");
    // Without a layer of its own a node takes its parent's, so a layer set on an outer node
    // carries down until a descendant names another.
    node.m_layer = element.Get("layer", node.m_parent->m_layer);
    if (node.m_layer < 0 || node.m_layer > kLastLayer) element.Fail("layers go from 0 to 31");
    node.m_position = ReadVector(element, "position", Vector3{0});
    node.m_rotation = FromEuler(ReadVector(element, "rotation", Vector3{0}));
    node.m_scale = ReadVector(element, "scale", Vector3{1});

    // Comes from the node's own attributes instead of a child element, so its placement is read
    // right here and not queued for ReadFields.
    if (RectTransform::IsDescribedBy(element)) {
        static_cast<RectTransform&>(node.Attach(Make<RectTransform>())).ReadPlacement(element);
    }
    for (const Element& child : element.children) {
        if (child.tag == "node") continue;
        const ComponentType* type = FindComponentType(child.tag);
        if (!type) child.Fail("there is no component <" + child.tag + ">");
        m_unread.push_back({&node.Attach(type->make()), &child});
    }
    // A second pass, so that a node's own components are queued ahead of those of its nested
    // nodes, however the XML mixes the two.
    for (const Element& child : element.children) {
        if (child.tag == "node") Fill(AddNode(node, child.Get("active", true)), child);
    }
}

void NodeBuilder::ReadFields() {
    for (const Unread& unread : m_unread) {
        for (const Attribute& attribute : unread.element->attributes) {
            attribute.Read([&](std::string_view text) {
                if (TypeOf(*unread.component).set(*unread.component, attribute.name, text)) return;
                throw std::invalid_argument("<" + unread.element->tag + "> has no such setting");
            });
        }
        // Load comes after the attributes, so it runs with the simple fields already set, and it
        // gets the whole element, nested content included.
        unread.component->Load(*unread.element);
    }
}

Node& NodeBuilder::Copy(const Node& original, Node& parent, CloneMap& map) {
    // Counted first, in case the clone goes below the original.
    const int childCount = original.ChildCount();
    Node& node = AddNode(parent, original.m_activeSelf);
    node.m_name = original.m_name;
    node.m_tag = original.m_tag;
    node.m_layer = original.m_layer;
    node.m_position = original.m_position;
    node.m_rotation = original.m_rotation;
    node.m_scale = original.m_scale;
    map.Add(original, node);

    // Copies are only made and paired here. Their fields stay unset until Clone works through
    // m_uncopied.
    for (const auto& component : original.m_components) {
        Component& copy = node.Attach(TypeOf(*component).make());
        map.Add(*component, copy);
        m_uncopied.push_back({component.Get(), &copy});
    }
    for (int i = 0; i < childCount; ++i) Copy(original.GetChild(i), node, map);
    return node;
}

}  // namespace ringside
