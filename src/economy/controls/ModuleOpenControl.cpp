/*
 * Opens a feature once and announces it, and loads the feature table.
 */
#include "economy/controls/ModuleOpenControl.h"

#include "economy/GameManager.h"

namespace ringside::GameFramework {

void ModuleOpenControl::AcceptModuleOpen(const Args& arg) {
    const auto id = arg.Find<int>(0);
    const auto module = id ? GameManager::Instance().GetModuleStatu(*id) : nullptr;
    // The exchange marks the feature as it tests it, so a repeated request is neither stored nor
    // announced again; a missing or unknown id also ends here.
    if (!module || std::exchange(module->isopen, true)) return;
    GameManager::Instance().SetModuleStatu(module);
    MsgDispatcher::SendMessage(Channel(LogicEvent::Logic_ModuleOpen, module->id));
}

void ModuleOpenManager::OnInit() {
    moduleConfig = StaticDataLoader::ResourcesLoadData<std_moduleOpenConfig>("jsonData/std_moduleOpenConfig", true);
}

}  // namespace ringside::GameFramework
