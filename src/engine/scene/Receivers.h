#pragma once

#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"

namespace ringside {

/// Calls `tell` with each enabled component of the node that implements the interface `Receiver`.
template <class Receiver, class F>
void TellReceivers(const Node& node, F&& tell) {
    // By index, since a receiver may add components.
    for (std::size_t i = 0; node.IsAlive() && i < node.Components().size(); ++i) {
        Component* component = node.Components()[i].Get();
        auto* receiver = dynamic_cast<Receiver*>(component);
        if (receiver && component->IsActiveAndEnabled()) Guarded([&] { tell(*receiver); });
    }
}

}  // namespace ringside
