/*
 * Holds the employees of all worlds in one map by SID, with a second map from owner to employee
 * that is never saved but rebuilt from the records' OwerID. Saved records are read first, then
 * Init squares them with the workplaces and builds that index, on which lookups by owner, hiring
 * and firing rely. RandomEmployee makes a free employee and saves at once. HireEmployee,
 * FireEmployee and ResetWorldEmployee change memory only, until SaveLocalData is next called.
 * Limits, prices, ids and names depend on the world whose tower is shown.
 */
#include "club/staff/EmployeeDataManager.h"

#include "club/RoomManager.h"
#include "club/rooms/RoomDataManager.h"
#include "club/tower/RoomGroup.h"
#include "data/json/JsonMapping.h"
#include "data/save/UserDataPrefs.h"
#include "data/tables/ConfisHelper.h"
#include "economy/GameManager.h"
#include "engine/core/Runtime.h"
#include "framework/util/RandomHelper.h"
#include "framework/util/Util.h"
#include "tutorial/GuideSystem.h"

#include <algorithm>

namespace ringside {

/// The documents of the two save files.
struct EmployeeJsonData {
    std::vector<std::shared_ptr<EmployeeData>> datas;
};
BOOST_DESCRIBE_STRUCT(EmployeeJsonData, (), (datas))

struct WorldEmployeeNameJsonData {
    std::vector<std::shared_ptr<WorldEmployeeName>> datas;
};
BOOST_DESCRIBE_STRUCT(WorldEmployeeNameJsonData, (), (datas))

namespace {

constexpr int kMaxEmployeesOfKind = 101;
constexpr int kCostIdsPerKind = 1000;
constexpr int kSkillIdsPerGroup = 100;
constexpr int kEmployeeIdsPerWorld = 10000;
constexpr int kIdSearchStep = 10;

/// The coach whom the tutorial talks about.
constexpr int kGuideRoomEmployee = 104;

// An owner whose hire is reported to the tutorial, and the event sent for it.
struct HireEvent {
    int owner;
    const char* name;
};
constexpr HireEvent kHireEvents[] = {{101, GuideConst::OverEvent::RoomHierEmployee},
                                     {102, GuideConst::OverEvent::ClickAddRoom2E},
                                     {1001, GuideConst::OverEvent::ElevatorHierEmployee},
                                     {2001, GuideConst::OverEvent::SHCHierEmployee}};

// The keys are not written, because each record carries its own key as its first field.
template <class Document, class Item>
void SaveRecords(const RecordMap<Item>& records, const char* file) {
    Document document;
    for (const auto& [key, record] : records) document.datas.push_back(record);
    UserDataPrefs::SaveSingleData(document, file);
}

/// False when the file is absent or unreadable.
template <class Document, class Item>
bool ReadRecords(RecordMap<Item>& records, const char* file) {
    const auto document = UserDataPrefs::ReadSingleData<Document>(file);
    if (!document) return false;
    // Cleared only once the document has been read, so a failed read leaves the map as it was. Of
    // two records with the same key, the first is kept.
    records.clear();
    for (const auto& record : document->datas) records.emplace(FirstField(*record), record);
    return true;
}

}  // namespace

EmployeeDataManager& EmployeeDataManager::Instance() {
    return Shared<EmployeeDataManager>();
}

void EmployeeDataManager::ReadLocalData() {
    // Without the employees, the names that they took are free again.
    if (!ReadRecords<EmployeeJsonData>(Instance().dicEmployeeDatas, ConstPath::Employee)) return;
    ReadRecords<WorldEmployeeNameJsonData>(Instance().NameDatas, ConstPath::EmployeeName);
}

void EmployeeDataManager::SaveLocalData() {
    SaveRecords<EmployeeJsonData>(Instance().dicEmployeeDatas, ConstPath::Employee);
    SaveRecords<WorldEmployeeNameJsonData>(Instance().NameDatas, ConstPath::EmployeeName);
}

void EmployeeDataManager::Init() {
    dicEmployeeByType = ConfisHelper::GetEmployeeConfigs();
    // Owners are indexed second, because the step before may free an employee whose post is gone
    // or taken, and the index must not list it.
    RejoinWorkplaces();
    IndexOwners();
}

// An employee's record names its workplace, and the workplace's record names the employee. When the workplace's file
// was lost, the employee goes back to work in the new record, or is free for another post if the room is gone; when
// the employees' file was lost, the posts are vacant. Otherwise nobody could be hired there, and the club would stand
// still.
void EmployeeDataManager::RejoinWorkplaces() {
    bool isChanged = false;
    // Settles one employee against the post it claims. A vacant post takes it and the workplace is
    // saved. A post held by someone else wins, and the employee becomes free. So if two records
    // claim the same vacant post, the first gets it and the second is freed.
    const auto rejoin = [&](EmployeeData& employee, int& post, auto save) {
        if (post == employee.SID) return;
        if (post == GameManager::kNoEmployee) {
            post = employee.SID;
            save();
        } else {
            employee.OwerID = EmployeeData::kNoOwner;
        }
        isChanged = true;
    };
    for (const auto& [id, employee] : dicEmployeeDatas) {
        const int owner = employee->OwerID;
        const int world = employee->worldId;
        if (owner == EmployeeData::kNoOwner) continue;
        // The owner's number tells the kind of workplace: in world 3 the lab is 2003 and the
        // elevator 1003. Other numbers are taken as room ids.
        if (owner == GameManager::kBioLabOwnerBase + world) {
            const auto& labs = UserDataPrefs::Maps().bioLabDic;
            // Without a record of the lab there is nothing to compare with, so the employee keeps
            // its owner. The elevator below is treated alike.
            if (!labs || !labs->contains(world)) continue;
            const auto lab = labs->at(world);
            rejoin(*employee, lab->gainEmployee, [&] { GameManager::Instance().SetCurBioLabItemDataByData(lab); });
        } else if (owner == GameManager::kPipeOwnerBase + world) {
            const auto& pipes = UserDataPrefs::Maps().pipeDic;
            if (!pipes || !pipes->contains(world)) continue;
            const auto pipe = pipes->at(world);
            // Unless the rooms count as read, a room that is not found proves nothing, and the
            // employee is left at its post.
            rejoin(*employee, pipe->gainEmployee, [&] { GameManager::Instance().SetPipeDataByData(pipe); });
        } else if (RoomDataManager::IsRead()) {
            if (const auto room = RoomDataManager::FindRoomData(world, owner)) {
                rejoin(*employee, room->HaveEmployee, RoomDataManager::SaveLocalData);
            } else {
                employee->OwerID = EmployeeData::kNoOwner;
                isChanged = true;
            }
        }
    }
    if (isChanged) SaveLocalData();

    // A post whose employee was lost with the employees' file is vacant, so that it offers a hire again.
    const auto isGone = [this](int employee) {
        return employee != GameManager::kNoEmployee && !HaveEmployeeByEID(employee);
    };
    if (const auto& labs = UserDataPrefs::Maps().bioLabDic) {
        for (const auto& [world, lab] : *labs) {
            if (!isGone(lab->gainEmployee)) continue;
            lab->gainEmployee = GameManager::kNoEmployee;
            GameManager::Instance().SetCurBioLabItemDataByData(lab);
        }
    }
    if (const auto& pipes = UserDataPrefs::Maps().pipeDic) {
        for (const auto& [world, pipe] : *pipes) {
            if (!isGone(pipe->gainEmployee)) continue;
            pipe->gainEmployee = GameManager::kNoEmployee;
            GameManager::Instance().SetPipeDataByData(pipe);
        }
    }
    // Labs and elevators are saved one by one above, but the rooms share one save, made once after
    // the loop and only if a post was vacated.
    bool isRoomVacated = false;
    for (const auto& room : RoomDataManager::AllRooms()) {
        if (!isGone(room->HaveEmployee)) continue;
        room->HaveEmployee = RoomData::kNoEmployee;
        isRoomVacated = true;
    }
    if (isRoomVacated) RoomDataManager::SaveLocalData();
}

void EmployeeDataManager::IndexOwners() {
    dicOwerEmployee.clear();
    for (const auto& [id, data] : dicEmployeeDatas) {
        if (data->OwerID != EmployeeData::kNoOwner) dicOwerEmployee.emplace(data->OwerID, data);
    }
}

// World 1 stands in while no tower is shown.
int EmployeeDataManager::worldId() const {
    const RoomGroup* tower = RoomManager::Instance().CurrGroup();
    return tower ? tower->GroupId() : 1;
}

EmployeeDataManager::Record EmployeeDataManager::GetEmployeeDatasById(int Sid) const {
    return HaveEmployeeByEID(Sid) ? dicEmployeeDatas.at(Sid) : nullptr;
}

EmployeeDataManager::Record EmployeeDataManager::GetEmployeeDatasByOwerId(int OwerId) const {
    return HaveEmployee(OwerId) ? dicOwerEmployee.at(OwerId) : nullptr;
}

std::vector<EmployeeDataManager::Record> EmployeeDataManager::GetEmployeeDatasByType(EEmployeeType type) const {
    std::vector<Record> found;
    for (const auto& [id, data] : dicEmployeeDatas) {
        const bool isFree = data->OwerID == EmployeeData::kNoOwner;
        if (isFree && data->employeeType == type && data->worldId == worldId()) found.push_back(data);
    }
    // Sorted by SID downwards, since the map itself gives no such order.
    std::ranges::sort(found, std::greater{}, &EmployeeData::SID);
    return found;
}

int EmployeeDataManager::GetCurrGroupEmployeeCount(int worldID) const {
    const auto isOfWorld = [&](const auto& entry) { return entry.second->worldId == worldID; };
    return static_cast<int>(std::ranges::count_if(dicEmployeeDatas, isOfWorld));
}

// Counts assigned and free employees alike, so firing someone lowers neither the price of the next
// hire nor the count towards the limit.
int EmployeeDataManager::CountOfType(EEmployeeType type) const {
    const auto counts = [type, world = worldId()](const auto& entry) {
        return entry.second->employeeType == type && entry.second->worldId == world;
    };
    return static_cast<int>(std::ranges::count_if(dicEmployeeDatas, counts));
}

bool EmployeeDataManager::IsCanAddEmployee(EEmployeeType type) const {
    // With 100 of a kind one more may be hired; with 101 no more.
    return CountOfType(type) < kMaxEmployeesOfKind;
}

BigInteger EmployeeDataManager::GetNextEmployeeCost(EEmployeeType type) const {
    // The caller has to tell this -1 from a real price before it charges anything.
    if (!IsCanAddEmployee(type)) return kNoMoreHires;
    // The row is that of the hire about to be made: with three employees of type E2 it is 2 * 1000
    // + 3 + 1 = 2004. Without such a row the price is 0.
    const auto row =
        ConfisHelper::GetEmployeeCostConfigs(static_cast<int>(type) * kCostIdsPerKind + CountOfType(type) + 1);
    return row ? Util::GetPowByString(row->needGolds, true) : 0;
}

EmployeeDataManager::Record EmployeeDataManager::RandomEmployee(EEmployeeType type) {
    const auto rows = dicEmployeeByType.find(static_cast<int>(type));
    if (rows == dicEmployeeByType.end()) {
        Util::LogForMat("未找到[{0}]类型的雇员模板集合", type);
        return nullptr;
    }
    if (!IsCanAddEmployee(type)) return nullptr;

    const auto row = RandomHelper::Randm(rows->second);
    Draw draw{row, RandomHelper::Randm(row->skills), static_cast<EEmployeeQuality>(RandomHelper::Random(1, 3))};
    // A tutorial hire replaces the whole draw. The skin is picked only afterwards, because it must
    // come from the skins of the row finally used.
    if (IsGuideHire(type)) draw = CreateGuideEmployee(type, row);
    const std::string skin = RandomHelper::Randm(draw.row->skins);

    const auto data = std::make_shared<EmployeeData>();
    // The id is taken before the record joins the map, since it is built from the number of
    // employees already there.
    data->SID = GetEmployeeId();
    data->TempID = draw.row->id;
    data->m_Name = GetEmployeeName();
    data->worldId = worldId();
    data->employeeType = type;
    data->employeeQuality = draw.quality;
    data->modeAsset = draw.row->modeAsset + skin;
    data->icon = draw.row->icon + skin;
    // Group 3 with a quality of value 2 gives skill 302.
    data->skillId = draw.skillGroup * kSkillIdsPerGroup + static_cast<int>(draw.quality);
    dicEmployeeDatas.emplace(data->SID, data);
    // Saves the name pools too, so the name just taken from its pool is stored as used together
    // with its bearer.
    SaveLocalData();
    return data;
}

// Looks at all worlds, unlike CountOfType: an employee of this kind anywhere makes the next hire
// an ordinary one, even if the tutorial is not over.
bool EmployeeDataManager::IsGuideHire(EEmployeeType type) const {
    const auto isOfType = [type](const auto& entry) { return entry.second->employeeType == type; };
    return std::ranges::none_of(dicEmployeeDatas, isOfType) &&
           GuideSystem::Instance().GetGuideState(GuideId::kClubStaffed) != EGuideState::Over;
}

// Skill group and quality are fixed for the tutorial. The lab and the elevator keep the row that
// was drawn, while a room gets the coach's row, or the drawn one if the table has no coach.
EmployeeDataManager::Draw EmployeeDataManager::CreateGuideEmployee(EEmployeeType type, RowPtr<std_employee_data> row) {
    if (type == EEmployeeType::E1) return {.row = row, .skillGroup = 1, .quality = EEmployeeQuality::normal};
    if (type == EEmployeeType::E2) return {.row = row, .skillGroup = 3, .quality = EEmployeeQuality::normal};
    const auto coach = ConfisHelper::GetEmployeeConfig(kGuideRoomEmployee);
    return {.row = coach ? coach : row, .skillGroup = 5, .quality = EEmployeeQuality::advanced};
}

// World 2 with five employees gives 20006. If that is taken, 20016 and 20026 are tried next, and
// so on. The id must be free, because emplace in RandomEmployee would not add a record under a key
// in use.
int EmployeeDataManager::GetEmployeeId() const {
    int id = worldId() * kEmployeeIdsPerWorld + GetCurrGroupEmployeeCount(worldId()) + 1;
    while (HaveEmployeeByEID(id)) id += kIdSearchStep;
    return id;
}

std::string EmployeeDataManager::GetEmployeeName() {
    // A world seen for the first time gets a null entry here, which is filled just below. A
    // used-up pool is filled again from the table, so names repeat only after all of them have
    // been given out.
    auto& pool = NameDatas[worldId()];
    if (!pool || pool->nameIDs.empty()) {
        pool = std::make_shared<WorldEmployeeName>(WorldEmployeeName{worldId(), ConfisHelper::GetEmployeNameIds()});
    }
    // Still empty after refilling means that the table has no names, and there is nothing to draw
    // from.
    if (pool->nameIDs.empty()) return "";
    const int id = RandomHelper::Randm(pool->nameIDs);
    std::erase(pool->nameIDs, id);
    return ConfisHelper::GetEmployeNameByID(id);
}

bool EmployeeDataManager::HireEmployee(int owerID, const Record& data) {
    // The index decides: if the owner is in it already, nothing is changed. The record should be a
    // free one, since an entry under an earlier owner is not removed here.
    if (!dicOwerEmployee.emplace(owerID, data).second) {
        Util::LogForMat("[{0}]拥有着已经有雇员了[{1}]", owerID, data->SID);
        return false;
    }
    data->OwerID = owerID;
    for (const HireEvent& event : kHireEvents) {
        if (event.owner == owerID) GuideSystem::SendGuideEvent(event.name);
    }
    return true;
}

void EmployeeDataManager::FireEmployee(int owerID) {
    // The employee is not deleted but becomes free, and GetEmployeeDatasByType offers it again.
    // The record is looked up through the index, so the entry is erased last. An owner without an
    // employee is no error.
    if (const Record data = GetEmployeeDatasByOwerId(owerID)) data->OwerID = EmployeeData::kNoOwner;
    dicOwerEmployee.erase(owerID);
}

void EmployeeDataManager::ResetWorldEmployee(int worldId) {
    NameDatas.erase(worldId);
    // The old map is moved out and the other worlds' records are put back, so nothing is erased
    // from a map while it is being walked.
    for (const auto& [id, data] : std::exchange(dicEmployeeDatas, RecordMap<EmployeeData>{})) {
        if (data->worldId != worldId) dicEmployeeDatas.emplace(id, data);
    }
    // The index shares ownership of the records, so without a rebuild it would keep the dropped
    // employees alive and their posts taken.
    IndexOwners();
}

}  // namespace ringside
