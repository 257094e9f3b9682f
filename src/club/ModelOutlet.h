#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace ringside {

/// The named anchors of a model, by which code finds its nodes wherever the template puts them:
/// `<ModelOutlet nodes="guideArrow, Icon=UIRoot/picture"/>`. Each is the name of a descendant, or a name and a path.
class ModelOutlet final : public Component {
public:
    /// Null for a name that is no anchor.
    Node* GetNode(std::string_view name) const;
    using Component::GetNode;

    template <class T>
    T* GetComponent(std::string_view name) const {
        const Node* node = GetNode(name);
        return node ? node->GetComponent<T>() : nullptr;
    }

    /// The anchors of a model that should have some; null, and a line in the log, if it has none.
    static ModelOutlet* Of(const Node& model);

private:
    void Load(const Element& element) override;
    void CopyFrom(const Component& original, const CloneMap& map) override;

    struct Anchor {
        std::string name;
        Handle<Node> node;
    };

    std::vector<std::string> m_nodes;
    // A handful each, looked through in order: one block for all, as a club tears down and builds hundreds of them.
    std::vector<Anchor> m_dicOutletInfo;

    RINGSIDE_FIELDS(ModelOutlet, (Component), m_nodes)
};

}  // namespace ringside
