/*
 * Builds template paths and clones, places and shows models for the club. Paths are joined with no
 * separator, so a folder must bring its own trailing slash.
 */
#include "club/ClubModels.h"

#include "engine/assets/Element.h"
#include "engine/scene/Templates.h"

namespace ringside {

std::string ModelPath(std::string_view folder, std::string_view name) {
    return std::string{folder}.append(name);
}

Node& InstantiateModel(std::string_view folder, std::string_view name, Node* parent) {
    const std::string path = ModelPath(folder, name);
    if (Node* model = Instantiate(path, parent)) return *model;
    throw ContentError("There is no template " + path);
}

void PlaceModel(Node& model, Node* parent, Vector3 position) {
    model.SetParent(parent, false);
    // Set after the parent, since the position is relative to it.
    model.SetLocalPosition(position);
}

void SetShown(Handle<Node> node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace ringside
