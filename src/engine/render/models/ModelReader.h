#pragma once

#include "engine/assets/Element.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace ringside {

/// The mesh of the shapes in this element (docs/models.md). Equal descriptions give the same mesh. A mistake throws a
/// ContentError.
std::shared_ptr<const Mesh> ReadMesh(const Element& model);

/// The same for a model resource; null if there is none.
std::shared_ptr<const Mesh> LoadMesh(std::string_view path);

}  // namespace ringside
