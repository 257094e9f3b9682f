#pragma once

#include "engine/scene/Node.h"
#include "ui/framework/UIManager.h"

namespace ringside {

/// A clone of the template `folder` + `name`. An empty node stands in for one that is missing, so that the club keeps
/// counting without its looks.
Node& InstantiateModel(std::string_view folder, std::string_view name, Node* parent = nullptr);

/// Opens a form and gives its serial id. A missing one is only logged, for the same reason.
std::optional<int> OpenClubForm(const std::string& path, UIGroupType group);

/// Moves a model under `parent`, to that local position.
void PlaceModel(Node& model, Node* parent, Vector3 position);

/// Shows or hides a node that a template may lack.
void SetShown(Handle<Node> node, bool shown);

}  // namespace ringside
