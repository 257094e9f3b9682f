#pragma once

#include "engine/assets/Element.h"
#include "engine/scene/ComponentTypes.h"

namespace ringside {

/// Makes trees of nodes, from XML or from other trees. All their nodes and components exist before any field is
/// set, and all fields are set before anything wakes.
class NodeBuilder {
public:
    static Node& BuildTemplate(const Element& element);
    static void BuildScene(const Element& scene);
    /// The copy has yet to be woken.
    static Node& Clone(const Node& original, Node* parent);
    static void Wake(const std::vector<Node*>& roots);
    /// Adds the component that an element describes to a node of the scene, and wakes it once its fields are set.
    static Component& AddComponent(Node& node, const Element& element);

private:
    struct Unread {
        Component* component;
        const Element* element;
    };
    struct Uncopied {
        const Component* original;
        Component* copy;
    };

    static std::vector<Node*> Build(const std::vector<const Element*>& elements, Node& parent);
    static Node& AddNode(Node& parent, bool active);
    void Fill(Node& node, const Element& element);
    void ReadFields();
    Node& Copy(const Node& original, Node& parent, CloneMap& map);

    std::vector<Unread> m_unread;
    std::vector<Uncopied> m_uncopied;
};

}  // namespace ringside
