#include "club/ClubModels.h"

#include "engine/scene/Templates.h"
#include "framework/log/Log.h"

namespace ringside {

Node& InstantiateModel(std::string_view folder, std::string_view name, Node* parent) {
    const std::string path = std::string{folder}.append(name);
    if (Node* model = Instantiate(path, parent)) return *model;
    Util::LogError("There is no template", path);
    return Node::Create(std::string{name}, parent);
}

std::optional<int> OpenClubForm(const std::string& path, UIGroupType group) {
    if (LoadTemplate(path)) return UIManager::Instance().OpenUIForm(path, group);
    Util::LogError("There is no form", path);
    return std::nullopt;
}

void PlaceModel(Node& model, Node* parent, Vector3 position) {
    model.SetParent(parent, false);
    model.SetLocalPosition(position);
}

void SetShown(Handle<Node> node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace ringside
