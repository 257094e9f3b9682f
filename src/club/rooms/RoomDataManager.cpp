// The file is a row of worlds, "world&research#room:room:%", where the research is JSON and a room is seven numbers
// joined by "_".
#include "club/rooms/RoomDataManager.h"

#include "data/ConstPath.h"
#include "data/files/FileManager.h"
#include "data/files/GamePath.h"
#include "data/json/JsonMapping.h"
#include "data/save/UserDataPrefs.h"
#include "engine/core/Fields.h"
#include "engine/core/Runtime.h"
#include "framework/util/StringTools.h"
#include "framework/util/Util.h"

#include <algorithm>

namespace ringside {
namespace {

// The order of the fields in a saved room. It must match the format in ToLocalData, and moving an
// entry would misread existing saves.
enum RoomField { kId, kLevel, kKind, kIncome, kStock, kWorkers, kEmployee, kRoomFieldCount };

// One shared instance serves all the static methods below. IsInitialize separates a game without
// rooms from a file that has not been read yet.
struct Store {
    RecordMap<GroupRoomData> dicGroupRoom;
    bool IsInitialize = false;
    std::shared_ptr<RoomData> LvRoomData;
    bool isOpenRoomLVUI = false;
};

std::string FilePath() {
    return GamePath::Instance().UserDataPath() + ConstPath::RoomData;
}

/// Applies the rules of the save records to a world's tower as the hub does to the files that it reads: its rooms and
/// its research that break them are mended or left out. False when the tower itself cannot be used.
bool MendTower(GroupRoomData& group, std::vector<std::string>& replaced) {
    if (!UserDataPrefs::Mend(group, replaced)) return false;
    if (group.GroupResearchData && !UserDataPrefs::Mend(*group.GroupResearchData, replaced)) {
        // Research that cannot be mended is replaced by a fresh record, so that the tower keeps
        // its rooms.
        group.GroupResearchData = std::make_shared<ringside::GroupResearchData>();
    }
    for (auto room = group.dicRoomDatas.begin(); room != group.dicRoomDatas.end();) {
        // erase already returns the next room, which is why the loop header has no increment.
        room = UserDataPrefs::Mend(*room->second, replaced) ? std::next(room) : group.dicRoomDatas.erase(room);
    }
    return true;
}

}  // namespace

// For example, "7_5_2_300_40_1_-1" is room 7 at level 5, of kind 2, with an income of 300, a stock
// of 40, one worker and no employee. The world is not written, as the segment around it names it.
std::string RoomData::ToLocalData() const {
    return fmt::format("{}_{}_{}_{}_{}_{}_{}", SID, RoomLv, static_cast<int>(eRoom), RoomProductionEnergy,
                       storageData.EnergySumNum, EnergyProductionNum, HaveEmployee);
}

// Fields are filled in even when the result is false, so the caller must then drop the record.
bool RoomData::ReadLocalData(std::string_view text) {
    const auto fields = StringTools::SplitStr(text, '_');
    if (!fields || fields->size() != kRoomFieldCount) return false;
    // An unreadable number counts as 0. For the level and the workers that becomes 1 below, while
    // an id of 0 makes the record fail.
    const auto number = [&](RoomField field) { return ParseInt((*fields)[field]).value_or(0); };
    SID = number(kId);
    RoomLv = std::max(number(kLevel), 1);
    eRoom = static_cast<ERoom>(number(kKind));
    RoomProductionEnergy = Util::GetPowByString((*fields)[kIncome], false);
    // The skill's offsets are not saved, so both incomes start from the one stored number until
    // RefreshData works them out.
    RoomProductionEnergyWithoutSkill = RoomProductionEnergy;
    storageData.EnergySumNum = Util::GetPowByString((*fields)[kStock], false);
    EnergyProductionNum = std::max(number(kWorkers), 1);
    // Taken as it stands; AddEmployee later checks that the employee is still owned.
    HaveEmployee = number(kEmployee);
    return SID > 0 && eRoom >= ERoom::R1 && eRoom <= ERoom::R6;
}

std::string GroupRoomData::ToLocalData() const {
    // The research text must hold no "#" and no "%", because the reader ends it at the first "#"
    // and parts the worlds at "%". The colons of JSON do no harm, as rooms are split only after
    // the "#".
    std::string text = fmt::format("{}&{}#", id, Json::ToJson(*GroupResearchData));
    for (const auto& [roomId, room] : dicRoomDatas) text += room->ToLocalData() + ':';
    return text;
}

bool GroupRoomData::ReadLocalData(std::string_view text) {
    const std::size_t idEnd = text.find('&');
    const std::size_t researchEnd = text.find('#', idEnd);
    // One test covers both marks: without an "&" the second search starts at npos and finds
    // nothing either.
    if (researchEnd == std::string_view::npos) return false;
    id = ParseInt(text.substr(0, idEnd)).value_or(0);
    if (id <= 0) return false;

    const std::string_view researchText = text.substr(idEnd + 1, researchEnd - idEnd - 1);
    if (auto research = Json::ToObject<ringside::GroupResearchData>(researchText)) {
        GroupResearchData = std::move(research);
    } else {
        // The world is kept, with the empty research that it was constructed with.
        Util::LogError("Skipped a damaged research record", researchText);
    }

    for (const std::string_view record : SplitField(text.substr(researchEnd + 1), ":")) {
        const auto room = std::make_shared<RoomData>();
        room->worldID = id;
        // Only a record that was read well is added. If two share an id, the first one stays and
        // the second is logged.
        const bool isAdded = room->ReadLocalData(record) && dicRoomDatas.emplace(room->SID, room).second;
        if (!isAdded) Util::LogError("Skipped a damaged room record", record);
    }
    return true;
}

void RoomDataManager::ReadLocalData() {
    Store& store = Shared<Store>();
    // Set even if the file turns out missing or empty, as a new game must be able to save.
    store.IsInitialize = true;
    const std::string text = FileManager::Instance().ReadFileText(FilePath());
    std::vector<std::string> replaced;
    for (const std::string_view segment : SplitField(text, "%")) {
        const auto group = std::make_shared<GroupRoomData>();
        const bool isRead = group->ReadLocalData(segment);
        // A tower that was read but cannot be mended is left out without the log line below.
        // Damaged text and a second tower with the same id are logged.
        if (isRead && !MendTower(*group, replaced)) continue;
        if (!isRead || !store.dicGroupRoom.emplace(group->id, group).second)
            Util::LogError("Skipped a damaged tower", segment);
    }
    // Whatever was mended is written out from the towers that remain, so that the file agrees with
    // the records in memory.
    if (!replaced.empty()) {
        std::string mended;
        for (const auto& [id, group] : store.dicGroupRoom) mended += group->ToLocalData() + '%';
        UserDataPrefs::KeepMended(ConstPath::RoomData, replaced, store.dicGroupRoom.empty() ? "" : mended);
    } else if (!text.empty() && store.dicGroupRoom.empty()) {
        // There was text, but no tower came of it and nothing was mended.
        FileManager::Instance().SetAsideDamaged(FilePath());
    }
}

void RoomDataManager::SaveLocalData() {
    const Store& store = Shared<Store>();
    // The store is still empty then, and writing it would wipe the saved towers.
    if (!store.IsInitialize) return;
    std::string text;
    for (const auto& [id, group] : store.dicGroupRoom) text += group->ToLocalData() + '%';
    FileManager::Instance().SaveFile(FilePath(), text);
}

std::shared_ptr<GroupRoomData> RoomDataManager::GetGroupRoomData(int id) {
    // The lookup itself adds the entry, so a world that was merely asked for is saved from then
    // on. FindGroupRoomData and FindRoomData add nothing.
    auto& group = Shared<Store>().dicGroupRoom[id];
    if (!group) {
        group = std::make_shared<GroupRoomData>();
        group->id = id;
    }
    return group;
}

std::shared_ptr<const GroupRoomData> RoomDataManager::FindGroupRoomData(int id) {
    const Store& store = Shared<Store>();
    const auto group = store.dicGroupRoom.find(id);
    return group == store.dicGroupRoom.end() ? nullptr : group->second;
}

std::shared_ptr<RoomData> RoomDataManager::FindRoomData(int world, int roomId) {
    const Store& store = Shared<Store>();
    const auto group = store.dicGroupRoom.find(world);
    if (group == store.dicGroupRoom.end()) return nullptr;
    const auto room = group->second->dicRoomDatas.find(roomId);
    return room == group->second->dicRoomDatas.end() ? nullptr : room->second;
}

int RoomDataManager::RoomCount(int world) {
    const Store& store = Shared<Store>();
    const auto group = store.dicGroupRoom.find(world);
    return group == store.dicGroupRoom.end() ? 0 : static_cast<int>(group->second->dicRoomDatas.size());
}

// The list is a snapshot, but its entries are the live records: a change to one shows in its room
// and in the next save.
std::vector<std::shared_ptr<RoomData>> RoomDataManager::AllRooms() {
    std::vector<std::shared_ptr<RoomData>> rooms;
    for (const auto& [world, group] : Shared<Store>().dicGroupRoom) {
        for (const auto& [id, room] : group->dicRoomDatas) rooms.push_back(room);
    }
    return rooms;
}

bool RoomDataManager::IsRead() {
    return Shared<Store>().IsInitialize;
}

std::shared_ptr<RoomData> RoomDataManager::LvRoomData() {
    return Shared<Store>().LvRoomData;
}

void RoomDataManager::SetLvRoomData(std::shared_ptr<RoomData> data) {
    // Shares the record, so it stays valid for the window even after the Room itself is destroyed.
    Shared<Store>().LvRoomData = std::move(data);
}

bool RoomDataManager::isOpenRoomLVUI() {
    // Room::RewardStages reads this to choose between the effect in the window and the one at the
    // room.
    return Shared<Store>().isOpenRoomLVUI;
}

void RoomDataManager::SetIsOpenRoomLVUI(bool isOpen) {
    Shared<Store>().isOpenRoomLVUI = isOpen;
}

}  // namespace ringside
