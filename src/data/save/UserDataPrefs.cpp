/*
 * Moves the saved game between files and the maps in memory. `OnInit` opens the variable store,
 * reads the files and starts the autosave timer, whose ticks lead back to `OnSave`. The state is
 * one shared `HubState` and one shared `SaveMaps`, so the static methods all work on the same
 * data. Records pass through the header's templates for parsing and rules, while the helpers here
 * turn flat lists into nested maps and back.
 */
#include "data/save/UserDataPrefs.h"

#include "data/files/FileManager.h"
#include "data/files/GamePath.h"
#include "data/save/BoostRecords.h"
#include "data/save/UserVariable.h"
#include "data/save/WorldRecords.h"
#include "data/save/legacy/OlderShopRecords.h"
#include "data/tables/GameTables.h"
#include "engine/core/Runtime.h"
#include "framework/log/Log.h"
#include "framework/time/TimeManager.h"

#include <set>

namespace ringside {
namespace {

constexpr int kAutosaveMinutes = 5;

using VariableStore = tsl::ordered_map<std::string, std::shared_ptr<UserVariable>>;

struct HubState {
    std::vector<SaveHolder> holders;
    // Empty until `OnInit`, which is how the setters and getters tell that the store is not open
    // yet.
    std::optional<VariableStore> m_UserDataDic;
    int m_TickTimeId = 0;
    bool isRead = false;
    // The file names, without the folder, whose records broke a rule when they were read.
    std::set<std::string> mended;
};

HubState& Hub() {
    return Shared<HubState>();
}

std::string FullPath(const std::string& fileName) {
    return GamePath::Instance().UserDataPath() + fileName;
}

// Files each item under its two key fields: a boost of type 1 and id 2 lands at `(*dic)[1][2]`.
// The inner map is made on first use, and a later item with the same two keys replaces the earlier
// one.
template <class T, class V>
void ReadTwoLevels(TwoLevelSaveMap<V>& dic, const std::string& path, int V::*outerKey, int V::*innerKey) {
    if (!dic) dic = std::make_shared<typename TwoLevelSaveMap<V>::element_type>();
    for (const auto& item : UserDataPrefs::ReadItems<T>(path)) (*dic)[*item.*outerKey][*item.*innerKey] = item;
}

template <class T, class V>
void SaveTwoLevels(const TwoLevelSaveMap<V>& dic, const std::string& path) {
    // A null map was never read, so writing it would replace the file's records with an empty
    // list.
    if (!dic) return;
    std::vector<std::shared_ptr<V>> items;
    // The nesting is dropped without loss because each item carries both of its keys. World 1 with
    // boosts 3 and 4 and world 2 with boost 3 give three items, in that order.
    for (const auto& [outerKey, inner] : *dic) {
        for (const auto& [innerKey, item] : inner) items.push_back(item);
    }
    UserDataPrefs::SaveItems<T>(std::move(items), path);
}

template <class Field, class Value>
void SetVariable(const std::string& key, Field UserVariable::*field, const Value& value) {
    auto& store = Hub().m_UserDataDic;
    // A value set before `OnInit`, or under an empty key, is dropped.
    if (!store || key.empty()) return;

    // `operator[]` puts a null pointer under a new key, and the reference lets the other branch
    // fill that slot at once, so the loop below finds no nulls. For a known key only the one field
    // changes and the others keep their values.
    if (auto& variable = (*store)[key]) {
        *variable.*field = value;
    } else {
        variable = std::make_shared<UserVariable>(UserVariable::BuildVariable(key, value));
    }

    // Each set writes the whole store again, so frequent calls cost a full file each time.
    std::vector<std::shared_ptr<UserVariable>> variables;
    for (const auto& [name, variable] : *store) variables.push_back(variable);
    UserDataPrefs::SaveItems<UserData>(std::move(variables), ConstPath::userHabit);
}

// The pointer belongs to the store; it is null when the store is not open or lacks the key.
const UserVariable* GetVariable(const std::string& key) {
    const auto& store = Hub().m_UserDataDic;
    return store && store->contains(key) ? store->at(key).get() : nullptr;
}

}  // namespace

SaveMaps& UserDataPrefs::Maps() {
    return Shared<SaveMaps>();
}

void UserDataPrefs::AddHolder(SaveHolder holder) {
    Hub().holders.push_back(std::move(holder));
}

void UserDataPrefs::OnInit() {
    // `emplace` also discards the variables of an earlier call.
    Hub().m_UserDataDic.emplace();
    ReadData();
    AddSaveListener();
}

void UserDataPrefs::ReadData() {
    // The rules of the records check them against the tables, so these come first.
    Shared<GameTables>().LoadOnce();
    ReadTestData<UserData>(Maps().userDataDic, ConstPath::userFileName);
    for (const auto& holder : Hub().holders) holder.ReadLocalData();
    // Set last, so that a save asked for while the holders are still reading writes nothing.
    Hub().isRead = true;
}

void UserDataPrefs::AddSaveListener() {
    // The former timer goes first, so that a repeated call does not leave two autosaves running.
    TimeManager::RemoveTime(Hub().m_TickTimeId);
    Hub().m_TickTimeId = TimeManager::SetEveryMinute(&UserDataPrefs::CheckUseByTime, kAutosaveMinutes);
}

void UserDataPrefs::CheckUseByTime(int id, int) {
    // Ticks that carry another timer's id are ignored.
    if (id >= 0 && id == Hub().m_TickTimeId) OnSave();
}

void UserDataPrefs::OnSave() {
    if (!Hub().isRead) return;
    for (const auto& holder : Hub().holders) holder.SaveLocalData();

    // The boost and tier maps are not written directly here; they have save methods of their own.
    const SaveMaps& maps = Maps();
    SaveData<UserData>(maps.userDataDic, ConstPath::userFileName);
    SaveData<SignData>(maps.signDataDic, ConstPath::signDataName);
    SaveRingGrilData();
    SaveData<KillBossData>(maps.killBossDataDic, ConstPath::killBossDataName);
    SaveData<LevelData>(maps.levelDataDic, ConstPath::levelDataName);
    SaveData<BackPackData>(maps.backpackDic, ConstPath::backpackDataName);
    // Comes after the writes above so that the flush covers them.
    FileManager::Instance().FlushAtStepEnd();
}

void UserDataPrefs::ReadBoostData() {
    ReadTwoLevels<BoostData>(Maps().boostDic, ConstPath::boostDataName, &BoostItemData::type, &BoostItemData::id);
}

void UserDataPrefs::ReadRingGrilData() {
    ReadTwoLevels<OlderShop::BuffData>(Maps().ringGrilDataDic, ConstPath::ringGrilDataName, &RingGirlItemData::stage,
                                       &RingGirlItemData::layer);
}

void UserDataPrefs::ReadReplaceData() {
    ReadTwoLevels<ReplaceBoxerData>(Maps().replaceBoxerDic, ConstPath::replaceBoxerData, &ReplaceBoxerItemData::matchId,
                                    &ReplaceBoxerItemData::id);
}

void UserDataPrefs::SaveBoostData() {
    SaveTwoLevels<BoostData>(Maps().boostDic, ConstPath::boostDataName);
}

void UserDataPrefs::SaveRingGrilData() {
    SaveTwoLevels<OlderShop::BuffData>(Maps().ringGrilDataDic, ConstPath::ringGrilDataName);
}

void UserDataPrefs::SaveReplaceBoxerData() {
    SaveTwoLevels<ReplaceBoxerData>(Maps().replaceBoxerDic, ConstPath::replaceBoxerData);
}

void UserDataPrefs::SetFloat(const std::string& key, float value) {
    SetVariable(key, &UserVariable::FloatVar, value);
}

void UserDataPrefs::SetInt(const std::string& key, int value) {
    SetVariable(key, &UserVariable::IntVar, value);
}

void UserDataPrefs::SetString(const std::string& key, const std::string& value) {
    SetVariable(key, &UserVariable::StrVar, value);
}

float UserDataPrefs::GetFloat(const std::string& key, float defaultValue) {
    const UserVariable* variable = GetVariable(key);
    // The default serves only for an absent key; a variable that was set as another type gives its
    // own `FloatVar`.
    return variable ? variable->FloatVar : defaultValue;
}

int UserDataPrefs::GetInt(const std::string& key, int defaultValue) {
    const UserVariable* variable = GetVariable(key);
    return variable ? variable->IntVar : defaultValue;
}

std::string UserDataPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const UserVariable* variable = GetVariable(key);
    // Unlike the numbers, the string is optional, so a variable without one also gives the
    // default.
    return variable ? variable->StrVar.value_or(defaultValue) : defaultValue;
}

bool UserDataPrefs::HasKey(const std::string& key) {
    return GetVariable(key) != nullptr;
}

std::string UserDataPrefs::ReadText(const std::string& path) {
    return FileManager::Instance().ReadFileText(FullPath(path));
}

void UserDataPrefs::WriteText(const std::string& path, const std::string& text) {
    FileManager::Instance().SaveFile(FullPath(path), text);
}

void UserDataPrefs::SetAside(const std::string& path) {
    FileManager::Instance().SetAsideDamaged(FullPath(path));
}

bool UserDataPrefs::WasMended(const std::string& path) {
    return Hub().mended.contains(path);
}

void UserDataPrefs::KeepMended(const std::string& path, const std::vector<std::string>& replaced,
                               const std::string& text) {
    for (const std::string& what : replaced) Util::LogError("A save record that the tables do not know", path, what);
    // Marked before the branch, so `WasMended` is true whether the file was mended or given up.
    Hub().mended.insert(path);
    // An empty text means that no usable record is left: the file is moved aside and nothing is
    // written in its place.
    if (text.empty()) {
        SetAside(path);
        return;
    }
    // The copy must be made before the write, which replaces the contents it is meant to keep.
    FileManager::Instance().KeepDamagedCopy(FullPath(path));
    WriteText(path, text);
}

void UserDataPrefs::Delete(const std::string& path) {
    FileManager::Instance().DelFile(FullPath(path));
}

}  // namespace ringside
