/*
 * Keeps one record per module that says whether it is open, filled up from the table at start-up
 * and saved after each change.
 */
#include "economy/GameManager.h"

#include "economy/manager/Records.h"
#include "framework/util/Util.h"

#include <stdexcept>

namespace ringside {

using namespace Records;

namespace {

void LogUnknownModule(int id) {
    Util::LogError(fmt::format("moduleOpenConfig不包含id{}", id));
}

}  // namespace

void GameManager::GetAndSetModuleOpenData() {
    UserDataPrefs::ReadTestData<ModuleData>(Saves().moduleDic, ConstPath::moduleOpen);
    // This has to be read before AddMissing, which fills an empty set and would hide that the
    // player had no records yet.
    m_areModulesNew = Saves().moduleDic->empty();
    AddMissing(*Saves().moduleDic, *Tables().moduleConfig, [](const auto& row) { return ModuleItemData{row.id}; });
    SaveModules();
}

std::shared_ptr<ModuleItemData> GameManager::GetModuleStatu(int id) const {
    // Outside the game, as in a preview of its scene, nothing has loaded them.
    if (!Saves().moduleDic) throw std::logic_error("The modules were asked about before the saves were read");
    auto record = Find(*Saves().moduleDic, id);
    if (!record) LogUnknownModule(id);
    return record;
}

void GameManager::SetModuleStatu(std::shared_ptr<ModuleItemData> data) {
    // Only a known module is replaced and saved. `data` must not be null, as its id is needed for
    // the log.
    if (Replace(*Saves().moduleDic, data)) {
        SaveModules();
    } else {
        LogUnknownModule(data->id);
    }
}

bool GameManager::IsModuleOpen(int id) const {
    const auto record = GetModuleStatu(id);
    // An unknown module is logged by GetModuleStatu and counts as closed.
    return record && record->isopen;
}

}  // namespace ringside
