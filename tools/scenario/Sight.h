#pragma once

#include "engine/scene/Node.h"

#include <optional>

/// What a player can see of the running game.
///
/// A selector is a node's name, after the names of any nodes above it: "RoomLvUI/close#btn". Nodes between them may
/// be left out, "(Clone)" is ignored, and "Row[2]" is the third visible match.
namespace ringside::Sight {

/// The active nodes of that name, whether or not they are on screen.
std::vector<Node*> Named(std::string_view name, const Node& below = SceneRoot());
/// All visible nodes that match, in the order of the scene.
std::vector<Node*> FindAll(std::string_view selector, const Node& below = SceneRoot());
Node* Find(std::string_view selector, const Node& below = SceneRoot());

/// Where a finger would reach the node, or the first button in it; none if it is hidden or covered.
std::optional<Vector2> TapPoint(const Node& node);
/// The same for a place in the scene.
std::optional<Vector2> TapPoint(Vector3 place);

/// Whether the node of a canvas shows whole, on the screen and with nothing over any part of it.
bool IsClear(const Node& node);

/// The visible texts on and below the node, with a blank between them.
std::string TextOf(const Node& node);

/// A line for each visible text, control and collider below the node, with its place in design units from top left.
std::string Dump(const Node& below = SceneRoot());

}  // namespace ringside::Sight
