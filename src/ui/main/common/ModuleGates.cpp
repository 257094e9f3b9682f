/*
 * Applies each gate once with the module's present state, then again on every message on that
 * module's channel.
 */
#include "ui/main/common/ModuleGates.h"

#include "economy/GameManager.h"

namespace ringside {

void ModuleGates::Show(int moduleId, std::vector<BoundNode> nodes) {
    Add(moduleId, {this, [nodes = std::move(nodes)](bool isOpen) {
                       for (const BoundNode& node : nodes) node.SetActive(isOpen);
                   }});
}

void ModuleGates::Add(int moduleId, Delegate<void(bool)> apply) {
    // Asks the game manager anew on each run and reads nothing from the message.
    const auto gate = [moduleId, apply] { apply(GameManager::Instance().IsModuleOpen(moduleId)); };
    gate();
    Listen(Channel(LogicEvent::Logic_ModuleOpen, moduleId), gate);
}

}  // namespace ringside
