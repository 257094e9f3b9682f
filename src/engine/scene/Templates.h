#pragma once

#include "engine/scene/Node.h"

namespace ringside {

/// The template at that resource path, built on first use; null if there is none. A mistake in it throws a
/// ContentError. Its nodes are outside the scene and their components never wake.
Node* LoadTemplate(std::string_view path);
/// The resource keys of the templates built so far, sorted.
std::vector<std::string> BuiltTemplates();

/// Clones a template or a node of the scene, keeping its local placement. The clone's name ends in "(Clone)", and
/// references inside the tree lead to the copies. Its components are awake when the call returns.
Node& Instantiate(const Node& original, Node* parent = nullptr);
/// The same, placed in the world before anything wakes.
Node& Instantiate(const Node& original, Vector3 position, const Quaternion& rotation);
/// Null if there is no template at that path.
Node* Instantiate(std::string_view path, Node* parent = nullptr);

}  // namespace ringside
