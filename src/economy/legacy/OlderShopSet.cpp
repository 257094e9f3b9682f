/*
 * Loads the older shop's saved records, or creates them from the static tables, and then serves
 * sign-in days, bosses, floors and the backpack. ReadOrCreate is given a function that turns a
 * table row into a fresh record; ring girls are keyed by stage and layer and so are filled
 * separately. InitOlderShop must run before the getters, which dereference the dictionaries it
 * loads. The chosen floor and the boss being fought are also held in members for quick use.
 */
#include "economy/legacy/OlderShopSet.h"

#include "data/save/legacy/OlderShopRecords.h"
#include "economy/manager/Records.h"
#include "framework/logic/ModelManager.h"
#include "framework/util/Util.h"
#include "tutorial/legacy/GuideManager.h"

namespace ringside {

using namespace Records;

namespace {

constexpr int kFirstId = 1;

SignDataItem NewSignDay(const std_signIN_data& row) {
    return {row.id, row.objectID, row.num, row.extra};
}

KillBossDataItem NewBoss(const std_killBOSS_data& row) {
    // The last field is true for the first boss alone.
    return {row.id, row.incomeSEC, row.bossHP, row.countTIME, row.bossICON, row.bossNAME, row.id == kFirstId};
}

LevelItemData NewFloor(const std_level_data& row) {
    const bool isFirst = row.id == kFirstId;
    // Floors 1 and 2 start open, but floor 1 alone is chosen and unlocked. InitOlderShop relies on
    // a chosen floor to set the current one.
    return {.id = row.id,
            .factor = row.factor,
            .isOpen = isFirst || row.id == kFirstId + 1,
            .isChoose = isFirst,
            .isUnlock = isFirst,
            .floor = row.floor};
}

BackpackItemData NewStack(const std_object_data& row) {
    // The count is left at its default, and AddBackpackItemNum adds to it.
    return {row.id, row.desc, row.factor, row.propOne, row.propTwo, row.propThree};
}

void GetAndSetRingGril() {
    UserDataPrefs::ReadRingGrilData();
    auto& stages = *Saves().ringGrilDataDic;
    // The table fills the records only when nothing was read, so saved progress is not
    // overwritten.
    if (!stages.empty()) return;
    for (const auto& row : Tables().ringGirlData->varList) {
        // Fields that are not copied, such as gain and levelOne, keep their defaults. A second row
        // for the same stage and layer would replace the first.
        stages[row->stage][row->layer] = Share(RingGirlItemData{.id = row->id,
                                                                .name = row->name,
                                                                .layer = row->layer,
                                                                .stage = row->stage,
                                                                .icon = row->icon,
                                                                .maxProp = row->maxProp,
                                                                .function = row->function});
    }
    UserDataPrefs::SaveRingGrilData();
}

}  // namespace

void OlderShopSet::InitOlderShop() {
    ReadOrCreate<SignData>(Saves().signDataDic, ConstPath::signDataName, *Tables().m_signInData, NewSignDay);
    GetAndSetRingGril();
    ReadOrCreate<KillBossData>(Saves().killBossDataDic, ConstPath::killBossDataName, *Tables().bossData, NewBoss);
    ReadOrCreate<LevelData>(Saves().levelDataDic, ConstPath::levelDataName, *Tables().levelData, NewFloor);
    for (const auto& [id, floor] : *Saves().levelDataDic) {
        // When several floors are marked as chosen, the first one in the map wins.
        if (floor->isChoose && !m_levelItemData) SetLevelItemData(floor);
    }
    ReadOrCreate<BackPackData>(Saves().backpackDic, ConstPath::backpackDataName, *Tables().itemsData, NewStack);
    // Has to follow the loading of the ring girls, whose levels it multiplies together.
    SetWholeRingGirlCoe();
}

const RecordMap<SignDataItem>& OlderShopSet::GetSignDic() const {
    return *Saves().signDataDic;
}

std::shared_ptr<SignDataItem> OlderShopSet::GetSignItemById(int id) const {
    auto day = Find(GetSignDic(), id);
    if (!day) Util::LogError(fmt::format("不存在id:{}", id));
    return day;
}

void OlderShopSet::SetSignData(std::shared_ptr<SignDataItem> item) {
    Replace(*Saves().signDataDic, item);
    UserDataPrefs::SaveData<SignData>(Saves().signDataDic, ConstPath::signDataName);
}

const std::vector<int>& OlderShopSet::GetExtraList() {
    // The list is built on the first call and then reused. The member is optional, so an empty
    // list also counts as built and is not searched for again.
    if (m_extraIdList) return *m_extraIdList;
    auto& ids = m_extraIdList.emplace();
    for (const auto& [id, day] : GetSignDic()) {
        if (!day->extra.empty()) ids.push_back(id);
    }
    return ids;
}

void OlderShopSet::SetLevelItemData(std::shared_ptr<LevelItemData> data) {
    // When the replacement fails, the current floor stays as it was and nothing is saved.
    if (!Replace(*Saves().levelDataDic, data)) return;
    // Moved from here and no sooner, because Replace above still needs the pointer.
    m_levelItemData = std::move(data);
    UserDataPrefs::SaveData<LevelData>(Saves().levelDataDic, ConstPath::levelDataName);
}

const RecordMap<BackpackItemData>& OlderShopSet::GetBackPackDic() const {
    return *Saves().backpackDic;
}

std::shared_ptr<BackpackItemData> OlderShopSet::AddBackpackItemNum(int id, int number) {
    auto stack = Find(GetBackPackDic(), id);
    // An item not yet held gets a stack from its table row. An id missing from the table too is
    // logged and gives null, with nothing saved.
    if (!stack) {
        const auto row = Tables().itemsData->GetData(id);
        if (!row) {
            Util::LogError(fmt::format("道具表中不存在id:{}", id));
            return nullptr;
        }
        stack = Share(NewStack(*row));
        (*Saves().backpackDic)[id] = stack;
    }
    // Added as given, so a negative number lowers the stack.
    stack->number += number;
    UserDataPrefs::SaveData<BackPackData>(Saves().backpackDic, ConstPath::backpackDataName);
    return stack;
}

const RecordMap<KillBossDataItem>& OlderShopSet::GetkILLBossData() const {
    return *Saves().killBossDataDic;
}

std::shared_ptr<KillBossDataItem> OlderShopSet::GetKillBossItemByID(int id) const {
    return Find(GetkILLBossData(), id);
}

void OlderShopSet::SetBossItemData(std::shared_ptr<KillBossDataItem> data) {
    Replace(*Saves().killBossDataDic, data);
}

void OlderShopSet::SetBossItemById(int id) {
    const auto boss = GetKillBossItemByID(id);
    // An unknown id leaves the present boss and its remaining health untouched.
    if (!boss) return;
    m_killBossItem = boss;
    // Health restarts at the full value, even when the same boss is set again.
    m_currentBossHp = Util::GetPowByInteger(boss->bossHP.at(0), boss->bossHP.at(1));
}

void OlderShopSet::SetGuideAction(int key, const std::vector<GuideManager::GuideAction>& actions) const {
    // Without a GuideManager model the registration is dropped silently, and RemoveAction likewise
    // does nothing.
    if (const auto guides = ModelManager::Instance().GetModel<GuideManager>()) guides->Register(key, actions);
}

void OlderShopSet::RemoveAction(int key) const {
    if (const auto guides = ModelManager::Instance().GetModel<GuideManager>()) guides->RemoveAction(key);
}

}  // namespace ringside
