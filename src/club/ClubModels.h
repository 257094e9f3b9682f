#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace ringside {

/// The template `name` in `folder`.
std::string ModelPath(std::string_view folder, std::string_view name);
/// A clone of the template `ModelPath(folder, name)`. Throws a ContentError if there is none.
Node& InstantiateModel(std::string_view folder, std::string_view name, Node* parent = nullptr);

/// Moves a model under `parent`, to that local position.
void PlaceModel(Node& model, Node* parent, Vector3 position);

/// Shows or hides a node that a template may lack.
void SetShown(Handle<Node> node, bool shown);

}  // namespace ringside
