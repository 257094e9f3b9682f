/*
 * Holds the older tutorial's item records and moves them between the save file, the config table
 * and the task queue. On init the records come from the save, or from the table if the save yields
 * none. Register passes the unfinished items of one condition to GuideTask, whose progress returns
 * as Logic_SaveGuideData messages that write the records out again.
 */
#include "tutorial/legacy/GuideManager.h"

#include "data/save/UserDataPrefs.h"
#include "tutorial/legacy/GuideTask.h"

namespace ringside::GameFramework::LogicModel {
namespace {

using SavedItems = OlderGuide::GuideData;

GuideItemData NewItem(const std_guideConfig_data& row) {
    return {row.id,           row.conditionType, row.conditionParma, row.conditionParma1,
            row.IsNeedOpenUI, row.UIStr,         row.guideArrowPos,  row.tag,
            row.moduleId,     row.ArrowTime};
}

}  // namespace

void GuideManager::OnInit() {
    // The table is loaded first because InitDataDic may build the records from its rows.
    guideConfig = StaticDataLoader::ResourcesLoadData<std_guideConfig>("jsonData/std_guideConfig", true);
    InitDataDic();
    Listen(LogicEvent::Logic_SaveGuideData, &GuideManager::SaveGuideData);
}

void GuideManager::InitDataDic() {
    SaveMap<GuideItemData>& saved = UserDataPrefs::Maps().guideDic;
    UserDataPrefs::ReadTestData<SavedItems>(saved, ConstPath::guideData);
    guideDic = saved;
    // Saved records win as a whole: if there is even one, no row of the table is merged in.
    if (!guideDic->empty()) return;
    for (const auto& row : guideConfig->varList) (*guideDic)[row->id] = std::make_shared<GuideItemData>(NewItem(*row));
    UserDataPrefs::SaveData<SavedItems>(guideDic, ConstPath::guideData);
}

void GuideManager::SaveGuideData(const Args& arg) {
    const auto item = arg.Get<std::shared_ptr<GuideItemData>>(0);
    if (!item) return;
    item->SetStatu(arg.Get<GuideStatu>(1));
    (*guideDic)[item->id] = item;
    UserDataPrefs::SaveData<SavedItems>(guideDic, ConstPath::guideData);
}

void GuideManager::Register(int key, const std::vector<GuideAction>& actionList) {
    // The list holds the start, update and end callbacks in that order, and a shorter one makes
    // `at` throw. Each assignment replaces the whole map, so only the latest key stays registered.
    StartActionDic = {{key, actionList.at(0)}};
    UpDateActionDic = {{key, actionList.at(1)}};
    OverActionDic = {{key, actionList.at(2)}};
    EnGuideTaskQueue();
}

void GuideManager::EnGuideTaskQueue() const {
    for (const auto& [id, item] : *guideDic) {
        const int type = item->conditionType;
        if (!StartActionDic.contains(type) || static_cast<GuideStatu>(item->statu) == GuideStatu::Done) continue;
        item->SetStatu(GuideStatu::Todo);
        GuideTask::Instance().SetGuideQueue(
            {item, StartActionDic.at(type), UpDateActionDic.at(type), OverActionDic.at(type)});
    }
}

std::shared_ptr<GuideItemData> GuideManager::GetGuideStatu(int id) const {
    const auto found = guideDic->find(id);
    return found == guideDic->end() ? nullptr : found->second;
}

}  // namespace ringside::GameFramework::LogicModel
