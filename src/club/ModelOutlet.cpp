/*
 * Resolves a model's named anchors once, when its template loads, and then answers lookups by
 * name. Clones don't search again: CopyFrom translates the original's anchors to the clone's own
 * nodes.
 */
#include "club/ModelOutlet.h"

#include "engine/assets/Element.h"
#include "framework/log/Log.h"

#include <algorithm>

namespace ringside {

Node* ModelOutlet::GetNode(std::string_view name) const {
    const auto found = std::ranges::find(m_dicOutletInfo, name, &Anchor::name);
    return found == m_dicOutletInfo.end() ? nullptr : found->node.Get();
}

ModelOutlet* ModelOutlet::Of(const Node& model) {
    ModelOutlet* outlet = model.GetComponent<ModelOutlet>();
    if (!outlet) Util::LogForMat("{0}对象下没有modelOutlet", model.Name());
    return outlet;
}

void ModelOutlet::Load(const Element& element) {
    m_dicOutletInfo.reserve(m_nodes.size());
    for (const std::string& entry : m_nodes) {
        const std::size_t equals = entry.find('=');
        // "guideArrow" has no equals sign, so a descendant of that name is sought and the whole
        // entry is the name. "Icon=UIRoot/picture" splits at index 4 into the name "Icon" and the
        // path "UIRoot/picture".
        Node* node =
            equals == std::string::npos ? GetNode().FindDescendant(entry) : GetNode().Find(entry.substr(equals + 1));
        if (!node) element.Fail("there is no node for the anchor \"" + entry + "\"");
        // The first of a name holds, as a second one never replaced it.
        std::string name = entry.substr(0, equals);
        if (std::ranges::find(m_dicOutletInfo, name, &Anchor::name) == m_dicOutletInfo.end()) {
            m_dicOutletInfo.push_back({std::move(name), node});
        }
    }
}

void ModelOutlet::CopyFrom(const Component& original, const CloneMap& map) {
    const auto& anchors = static_cast<const ModelOutlet&>(original).m_dicOutletInfo;
    m_dicOutletInfo.reserve(anchors.size());
    // The map turns a node of the original into its counterpart in the clone; copying the handle
    // as it is would make the clone steer the original's nodes.
    for (const auto& [name, node] : anchors) m_dicOutletInfo.push_back({name, map(node)});
}

}  // namespace ringside
