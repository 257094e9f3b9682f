// The rules of the records that the tower, the staff, the tutorial, the super employees, the buffs and the boxers keep
// in files of their own (see data/save/SaveRules.h). Those files are read before their owners start, so the tables of
// the owners' own that the rules need are loaded here when they are first asked for.
#include "club/rooms/RoomData.h"
#include "club/staff/EmployeeData.h"
#include "club/staff/EmployeeDataManager.h"
#include "club/tower/GroupResearchData.h"
#include "data/save/FacilityRecords.h"
#include "data/tables/GameTables.h"
#include "economy/boxers/BoxerPersonData.h"
#include "economy/buffs/BuffData.h"
#include "economy/superemployees/SuperEmployeeData.h"
#include "engine/core/Runtime.h"
#include "tutorial/GuideData.h"

#include <algorithm>
#include <optional>

namespace ringside {
namespace {

using namespace SaveRules;

/// A world's rows of the rooms' and the boxers' tables have ids from the world's id times this.
constexpr int kIdsPerWorld = 100;

const GameTables& Tables() {
    return Shared<GameTables>();
}

/// The tables that the owners load as they start, loaded once more for their files' rules.
struct OwnTables {
    std::shared_ptr<const std_SysGuideConfig> guides =
        StaticDataLoader::ResourcesLoadData<std_SysGuideConfig>("jsonData/std_SysGuideConfig", true);
    std::shared_ptr<const std_SuperEmployee> superEmployees =
        StaticDataLoader::ResourcesLoadData<std_SuperEmployee>("jsonData/std_SuperEmployee", true);
    std::shared_ptr<const std_boxerPerson> boxers =
        StaticDataLoader::ResourcesLoadData<std_boxerPerson>("jsonData/std_boxerPerson", true);
};

const OwnTables& Own() {
    return Shared<OwnTables>();
}

/// The row of that key, or null when there is none or the table has not been loaded.
template <class Table>
auto RowIn(const std::shared_ptr<const Table>& table, int key) {
    return table ? table->GetData(key) : nullptr;
}

template <class Record>
Rule<Record> World(int Record::*field) {
    return Known<Record, int>(field, IsWorld);
}

template <class Record, class Table>
Rule<Record> RowOf(int Record::*field, std::shared_ptr<const Table> GameTables::*table) {
    return Known<Record, int>(field, [table](int key) { return IsRow(Tables().*table, key); });
}

template <class Record, class Enum>
Rule<Record> EnumOr(Enum Record::*field, Enum first, Enum last, Enum fallback) {
    return KnownOr<Record, Enum>(field, Between(first, last), [fallback](const Record&) { return fallback; });
}

}  // namespace

const Rules<EmployeeData>& RulesOf(const EmployeeData*) {
    // Its workplace: none, the elevator or the lab of its world, or a room that its world's tower can have.
    const auto isPost = [](const EmployeeData& employee) {
        const int owner = employee.OwerID;
        const int world = employee.worldId;
        const auto& rooms = Tables().GroupRoomConfigs;
        return owner == EmployeeData::kNoOwner || owner == PipeItemData::kOwnerBase + world ||
               owner == BioLabItemData::kOwnerBase + world || (owner / kIdsPerWorld == world && IsRow(rooms, owner));
    };
    // Whom it serves is its template's kind. An unknown skill has a blank stand-in, so it keeps the employee.
    const auto typeOf = [](const EmployeeData& employee) {
        const auto row = RowIn(Tables().employeeConfigs, employee.TempID);
        return row ? static_cast<EEmployeeType>(row->employeeType) : employee.employeeType;
    };
    // Its figure and its portrait are its template's in one of the template's skins. An unknown one takes the skin of
    // the other, or else the template's first.
    const auto skinOf = [](const EmployeeData& employee, const std::string& look, bool figure) {
        const auto row = RowIn(Tables().employeeConfigs, employee.TempID);
        if (!row) return std::optional<std::string>{};
        const std::string& base = figure ? row->modeAsset : row->icon;
        const auto isSkin = [&](const std::string& skin) { return look == base + skin; };
        const bool known = row->skins.empty() ? look == base : std::ranges::any_of(row->skins, isSkin);
        return known ? std::optional{look.substr(base.size())} : std::nullopt;
    };
    const auto lookRule = [=](std::string EmployeeData::*field, std::string EmployeeData::*other, bool figure) {
        return Rule<EmployeeData>{figure ? "modeAsset" : "icon",
                                  [=](const EmployeeData& employee) {
                                      return !RowIn(Tables().employeeConfigs, employee.TempID) ||
                                             skinOf(employee, employee.*field, figure).has_value();
                                  },
                                  [=](EmployeeData& employee) {
                                      const auto row = RowIn(Tables().employeeConfigs, employee.TempID);
                                      const std::string first = row->skins.empty() ? "" : row->skins.front();
                                      const std::string skin =
                                          skinOf(employee, employee.*other, !figure).value_or(first);
                                      employee.*field = (figure ? row->modeAsset : row->icon) + skin;
                                  },
                                  [=](const EmployeeData& employee) { return employee.*field; }};
    };
    static const Rules<EmployeeData> kRules{
        World(&EmployeeData::worldId),
        RowOf(&EmployeeData::TempID, &GameTables::employeeConfigs),
        {NameOf(&EmployeeData::employeeType),
         [=](const EmployeeData& employee) { return employee.employeeType == typeOf(employee); },
         [=](EmployeeData& employee) { employee.employeeType = typeOf(employee); },
         [](const EmployeeData& employee) { return TextOf(employee.employeeType); }},
        EnumOr(&EmployeeData::employeeQuality, EEmployeeQuality::normal, EEmployeeQuality::advanced,
               EEmployeeQuality::normal),
        EnumOr(&EmployeeData::eEmployeeState, EEmployeeState::ReadyWork, EEmployeeState::Idle,
               EEmployeeState::ReadyWork),
        lookRule(&EmployeeData::modeAsset, &EmployeeData::icon, true),
        lookRule(&EmployeeData::icon, &EmployeeData::modeAsset, false),
        {NameOf(&EmployeeData::OwerID), isPost,
         [](EmployeeData& employee) { employee.OwerID = EmployeeData::kNoOwner; },
         [](const EmployeeData& employee) { return TextOf(employee.OwerID); }},
    };
    return kRules;
}

const Rules<WorldEmployeeName>& RulesOf(const WorldEmployeeName*) {
    const auto isName = [](int id) { return IsRow(Tables().employeeNameConfigs, id); };
    static const Rules<WorldEmployeeName> kRules{
        World(&WorldEmployeeName::id),
        KnownOr<WorldEmployeeName, std::vector<int>>(
            &WorldEmployeeName::nameIDs, [=](const std::vector<int>& ids) { return std::ranges::all_of(ids, isName); },
            [=](const WorldEmployeeName& pool) {
                std::vector<int> known = pool.nameIDs;
                std::erase_if(known, [&](int id) { return !isName(id); });
                return known;
            }),
    };
    return kRules;
}

const Rules<GroupRoomData>& RulesOf(const GroupRoomData*) {
    static const Rules<GroupRoomData> kRules{Known<GroupRoomData, int>("world", &GroupRoomData::id, IsWorld)};
    return kRules;
}

const Rules<RoomData>& RulesOf(const RoomData*) {
    // A room's id is its row of its world's tower.
    const auto isRoomOfWorld = [](const RoomData& room) {
        return room.SID / kIdsPerWorld == room.worldID && IsRow(Tables().GroupRoomConfigs, room.SID);
    };
    // Its level gives it its workers, and the economy counts them in the worlds that are not shown.
    const auto workersOf = [](const RoomData& room) {
        const auto row = RowIn(Tables().RoomResConfigs, room.RoomLv);
        return row ? row->workerNumber : room.EnergyProductionNum;
    };
    static const Rules<RoomData> kRules{
        {"id", isRoomOfWorld, {}, [](const RoomData& room) { return TextOf(room.SID); }},
        KnownOr<RoomData, int>(
            "level", &RoomData::RoomLv, [](int level) { return IsRow(Tables().RoomResConfigs, level); },
            [](const RoomData&) { return 1; }),
        {"workers",
         [=](const RoomData& room) {
             return room.EnergyProductionNum >= 1 && room.EnergyProductionNum <= workersOf(room);
         },
         [=](RoomData& room) { room.EnergyProductionNum = workersOf(room); },
         [](const RoomData& room) { return TextOf(room.EnergyProductionNum); }},
    };
    return kRules;
}

const Rules<GroupResearchData>& RulesOf(const GroupResearchData*) {
    static const Rules<GroupResearchData> kRules{
        KnownOr<GroupResearchData, int>(
            &GroupResearchData::Sid,
            [](int id) { return id == GroupResearchData::kNone || IsRow(Tables().RoomResearchConfigs, id); },
            [](const GroupResearchData&) { return GroupResearchData::kNone; }),
        EnumOr(&GroupResearchData::eGroupResearch, EGroupResearch::Start, EGroupResearch::ReMove,
               EGroupResearch::Start),
    };
    return kRules;
}

namespace Guidesystem {

const Rules<GuideData>& RulesOf(const GuideData*) {
    // A guide that the table lacks is kept, and plays no part, so its id has no rule.
    static const Rules<GuideData> kRules{
        EnumOr(&GuideData::state, EGuideState::Lock, EGuideState::Over, EGuideState::Lock),
        KnownOr<GuideData, int>(
            &GuideData::GuideCount, [](int count) { return count >= 0; },
            [](const GuideData& guide) {
                const auto row = RowIn(Own().guides, guide.SID);
                return row ? row->GuideCount : 0;
            }),
    };
    return kRules;
}

}  // namespace Guidesystem

const Rules<SuperEmployeeData>& RulesOf(const SuperEmployeeData*) {
    const auto isLevel = [](const SuperEmployeeData& employee) {
        const auto row = RowIn(Own().superEmployees, employee.SID);
        return !row || (employee.level >= 0 && employee.level <= row->MaxLv);
    };
    static const Rules<SuperEmployeeData> kRules{
        Known<SuperEmployeeData, int>(&SuperEmployeeData::SID, [](int id) { return IsRow(Own().superEmployees, id); }),
        {NameOf(&SuperEmployeeData::level), isLevel, [](SuperEmployeeData& employee) { employee.level = 0; },
         [](const SuperEmployeeData& employee) { return TextOf(employee.level); }},
        EnumOr(&SuperEmployeeData::eSuperEState, ESuperEState::Lock, ESuperEState::Active, ESuperEState::Lock),
    };
    return kRules;
}

namespace GameMain::Buff {

const Rules<BuffData>& RulesOf(const BuffData*) {
    // The saved buffs are those of a whole world, whose owner is minus the world's id.
    static const Rules<BuffData> kRules{
        Known<BuffData, int>(&BuffData::OwerId, [](int owner) { return owner < 0 && IsWorld(-owner); }),
        Known<BuffData, EBuff>(&BuffData::eBuff, Between(EBuff::AddSpeed, EBuff::GlobalAddSpeed)),
        EnumOr(&BuffData::buffSate, EBuffSate::Active, EBuffSate::UnActive, EBuffSate::UnActive),
    };
    return kRules;
}

}  // namespace GameMain::Buff

namespace GameMain::Boxer {

const Rules<BoxerPersonData>& RulesOf(const BoxerPersonData*) {
    const auto isLevel = [](const BoxerPersonData& boxer) {
        const auto row = RowIn(Own().boxers, boxer.SID);
        return !row || (boxer.Level >= 1 && boxer.Level <= row->maxLv);
    };
    static const Rules<BoxerPersonData> kRules{
        Known<BoxerPersonData, int>(&BoxerPersonData::SID, [](int id) { return IsRow(Own().boxers, id); }),
        {NameOf(&BoxerPersonData::worldId),
         [](const BoxerPersonData& boxer) { return boxer.worldId == boxer.SID / kIdsPerWorld; },
         [](BoxerPersonData& boxer) { boxer.worldId = boxer.SID / kIdsPerWorld; },
         [](const BoxerPersonData& boxer) { return TextOf(boxer.worldId); }},
        {NameOf(&BoxerPersonData::Level), isLevel, [](BoxerPersonData& boxer) { boxer.Level = 1; },
         [](const BoxerPersonData& boxer) { return TextOf(boxer.Level); }},
        EnumOr(&BoxerPersonData::boxerState, EBoxerState::Retirement, EBoxerState::CanUnLock, EBoxerState::Lock),
    };
    return kRules;
}

}  // namespace GameMain::Boxer
}  // namespace ringside
