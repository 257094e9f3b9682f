#include "club/ClubModels.h"

#include "engine/assets/Element.h"
#include "engine/scene/Templates.h"

namespace ringside {

Node& InstantiateModel(std::string_view folder, std::string_view name, Node* parent) {
    const std::string path = std::string{folder}.append(name);
    if (Node* model = Instantiate(path, parent)) return *model;
    throw ContentError("There is no template " + path);
}

void PlaceModel(Node& model, Node* parent, Vector3 position) {
    model.SetParent(parent, false);
    model.SetLocalPosition(position);
}

void SetShown(Handle<Node> node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace ringside
