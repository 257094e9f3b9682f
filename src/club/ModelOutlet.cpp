#include "club/ModelOutlet.h"

#include "engine/assets/Element.h"
#include "framework/log/Log.h"

namespace ringside {

Node* ModelOutlet::GetNode(std::string_view name) const {
    const auto found = m_dicOutletInfo.find(name);
    return found == m_dicOutletInfo.end() ? nullptr : found->second.Get();
}

ModelOutlet* ModelOutlet::Of(const Node& model) {
    ModelOutlet* outlet = model.GetComponent<ModelOutlet>();
    if (!outlet) Util::LogForMat("{0}对象下没有modelOutlet", model.Name());
    return outlet;
}

void ModelOutlet::Load(const Element& element) {
    for (const std::string& entry : m_nodes) {
        const std::size_t equals = entry.find('=');
        Node* node =
            equals == std::string::npos ? GetNode().FindDescendant(entry) : GetNode().Find(entry.substr(equals + 1));
        if (!node) element.Fail("there is no node for the anchor \"" + entry + "\"");
        m_dicOutletInfo.emplace(entry.substr(0, equals), node);
    }
}

void ModelOutlet::CopyFrom(const Component& original, const CloneMap& map) {
    for (const auto& [name, node] : static_cast<const ModelOutlet&>(original).m_dicOutletInfo) {
        m_dicOutletInfo.emplace(name, map(node));
    }
}

}  // namespace ringside
