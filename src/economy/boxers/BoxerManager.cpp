/*
 * Matches the saved boxers with the static tables and tracks which one is current. ReadLocalData
 * fills a shared map that OnInit then completes from the tables, so reading has to come first.
 * Entering a world makes its active boxer current, and experience and level-ups go to that boxer
 * until another is signed in his place. Listeners learn of a change through
 * Logic_ChangeBoxerPerson, while the rules for states and levels sit in BoxerPersonData.
 */
#include "economy/boxers/BoxerManager.h"

#include "economy/GameManager.h"
#include "economy/SavedList.h"
#include "economy/manager/Records.h"
#include "framework/resource/ResPathDefine.h"
#include "framework/util/Util.h"
#include "ui/framework/UIManager.h"

namespace ringside::GameMain::Boxer {
namespace {

// A boxer's id carries its world: 102 / 100 gives world 1.
constexpr int kIdsPerWorld = 100;
constexpr int kNoPrerequisite = -1;

using BoxerPersonLocalData = SavedList<BoxerPersonData>;

/// The records are read before the manager is made.
RecordMap<BoxerPersonData>& dicBoxerDatas() {
    return Shared<RecordMap<BoxerPersonData>>();
}

// The id is zeroed before the window closes, so a second call made during closing finds 0 and does
// nothing. HasUIForm covers a window that is already gone.
void CloseForm(int& serialId) {
    const int closing = std::exchange(serialId, 0);
    if (closing != 0 && UIManager::Instance().HasUIForm(closing)) UIManager::Instance().CloseUIForm(closing);
}

}  // namespace

void BoxerManager::ReadLocalData() {
    for (const Person& boxer : BoxerPersonLocalData::Read(ConstPath::BoxerPersonData)) {
        dicBoxerDatas()[boxer->SID] = boxer;
    }
}

void BoxerManager::SaveLocalData() {
    BoxerPersonLocalData::Write(dicBoxerDatas(), ConstPath::BoxerPersonData);
}

void BoxerManager::OnInit() {
    Listen(LogicEvent::Logic_RefreshMatchId, &BoxerManager::RefreshMatchId);
    // Both tables must be loaded before the loop below, because SetBoxerConfig reads level rows
    // through this manager.
    std_BoxerPerson = StaticDataLoader::ResourcesLoadData<std_boxerPerson>("jsonData/std_boxerPerson", true);
    std_BoxerPersonLevle =
        StaticDataLoader::ResourcesLoadData<std_boxerPersonLevle>("jsonData/std_boxerPersonLevle", true);

    auto& boxers = dicBoxerDatas();
    for (const auto& row : std_BoxerPerson->varList) {
        // try_emplace leaves a saved record as it is; only an id without one gets the new, locked
        // record.
        boxers.try_emplace(row->id,
                           Records::Share<BoxerPersonData>({.SID = row->id, .worldId = row->id / kIdsPerWorld}));
        // The prerequisite is looked up in this same map, so one without a saved record is found
        // only if its row comes earlier in the table.
        boxers.at(row->id)->SetBoxerConfig(row);
    }
    // A saved boxer may have left the table.
    for (auto at = boxers.begin(); at != boxers.end();) at = at->second->boxerConfig ? at + 1 : boxers.erase(at);

    for (const auto& [id, boxer] : boxers) {
        if (boxer->UnLockBoxerId() != kNoPrerequisite || boxer->boxerState != EBoxerState::Lock) continue;
        // A boxer without a prerequisite is signed at once. He passes through CanUnLock because
        // Active refuses every other state.
        boxer->boxerState = EBoxerState::CanUnLock;
        boxer->Active();
    }
}

void BoxerManager::EnterWorld(int worldId) {
    // This is null when the world has no active boxer. The message goes out even then, so its
    // listeners have to expect null.
    m_currBoxer = GetBoxerByWorldID(worldId);
    MsgDispatcher::SendMessage(LogicEvent::Logic_ChangeBoxerPerson, {m_currBoxer});
}

void BoxerManager::AddCurrBoxerExp(const BigInteger& Exp) const {
    if (m_currBoxer) m_currBoxer->AddExp(Exp);
}

void BoxerManager::LevelUpCurrBoxer() const {
    if (m_currBoxer) m_currBoxer->LevelUp();
}

void BoxerManager::UnLockBoxer(int BoxerId) {
    const Person boxer = GetBoxerById(BoxerId);
    if (!boxer || boxer->boxerState != EBoxerState::CanUnLock) return;
    // Retirement does not save but Active does, so retiring first brings both changes into the
    // same save.
    if (m_currBoxer) m_currBoxer->Retirement();
    m_currBoxer = boxer;
    boxer->Active();
    MsgDispatcher::SendMessage(LogicEvent::Logic_ChangeBoxerPerson, {boxer});
}

// Goes through all boxers, since each may name the one who has just reached his last level as
// prerequisite.
void BoxerManager::CheckBoxerLockState() const {
    for (const auto& [id, boxer] : dicBoxerDatas()) boxer->CheckCanUnLock();
}

BoxerManager::Person BoxerManager::GetBoxerById(int id) const {
    return Records::Find(dicBoxerDatas(), id);
}

// Expects one active boxer per world; with several, the first in map order is returned.
BoxerManager::Person BoxerManager::GetBoxerByWorldID(int worldId) const {
    for (const auto& [id, boxer] : dicBoxerDatas()) {
        if (boxer->worldId == worldId && boxer->boxerState == EBoxerState::Active) return boxer;
    }
    Util::LogError(fmt::format("当前世界[{0}]没有激活的拳手", worldId));
    return nullptr;
}

RowPtr<std_boxerPerson_data> BoxerManager::GetBoxerPersonConfig(int id) const {
    return std_BoxerPerson ? std_BoxerPerson->GetData(id) : nullptr;
}

RowPtr<std_boxerPersonLevle_data> BoxerManager::GetBoxerPersonLevelConfig(int id) const {
    return std_BoxerPersonLevle ? std_BoxerPersonLevle->GetData(id) : nullptr;
}

RowPtr<std_boxer_data> BoxerManager::GetBoxerInfoConfig(int id) const {
    return GameManager::Instance().GetBoxerItemDataById(id);
}

std::vector<BoxerManager::Person> BoxerManager::GetBoxersByWorldID(int worldId) const {
    std::vector<Person> line;
    for (const auto& [id, boxer] : dicBoxerDatas()) {
        if (boxer->worldId == worldId) line.push_back(boxer);
    }
    return line;
}

void BoxerManager::OpenBoxerInfoUI() {
    // A nonzero id counts as an open window, so a repeated request is ignored. OpenBoxerLvUI
    // closes and reopens its window instead.
    if (boxerInfoPanelID != 0) return;
    boxerInfoPanelID =
        UIManager::Instance().OpenUIForm(ResPathDefine::UIPath::ReplaceBoxerPanel, UIGroupType::Resident);
}

void BoxerManager::CloseBoxerInfoUI() {
    CloseForm(boxerInfoPanelID);
}

void BoxerManager::OpenBoxerLvUI() {
    CloseBoxerLvUI();
    BoxerLvUIId = UIManager::Instance().OpenUIForm(ResPathDefine::UIPath::BoxerPersonLvUI, UIGroupType::Resident);
}

void BoxerManager::CloseBoxerLvUI() {
    CloseForm(BoxerLvUIId);
}

void BoxerManager::RefreshMatchId() {
    EnterWorld(GameManager::Instance().GetCurMatchId());
}

}  // namespace ringside::GameMain::Boxer
