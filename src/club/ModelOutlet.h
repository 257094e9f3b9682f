#pragma once

#include "engine/scene/Node.h"

#include <map>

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

    std::vector<std::string> m_nodes;
    std::map<std::string, Handle<Node>, std::less<>> m_dicOutletInfo;

    RINGSIDE_FIELDS(ModelOutlet, (Component), m_nodes)
};

}  // namespace ringside
