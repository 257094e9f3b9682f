#pragma once

#include "engine/scene/Node.h"

namespace ringside::SdkTools {

/// The scene's node of that name; if there is none, a new one that survives scene loads.
inline Node& FindOrCreatePersistent(const std::string& name) {
    if (Node* found = FindNode(name)) return *found;
    Node& made = Node::Create(name);
    DontDestroyOnLoad(made);
    return made;
}

}  // namespace ringside::SdkTools
