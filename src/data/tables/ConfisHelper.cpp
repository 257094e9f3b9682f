/*
 * Answers queries from the tables in the shared GameTables, turning a miss into a log line and an
 * empty result. Single-row queries go through FindRow, except the level interval, which has its
 * own search. Queries for several rows check the table with IsLoaded and then scan it. No result
 * is cached here, so each call searches again.
 */
#include "data/tables/ConfisHelper.h"

#include <fmt/core.h>

#include "data/tables/GameTables.h"
#include "engine/core/Runtime.h"
#include "framework/log/Log.h"

namespace ringside {
namespace {

constexpr int kIdsPerWorld = 100;

constexpr const char* kNoResearchTable = "组研究数据表为NULL";
constexpr const char* kNoEmployeeTable = "雇员表为NULL";
constexpr const char* kNoNameTable = "雇员名称表为NULL";

const GameTables& Tables() {
    return Shared<GameTables>();
}

template <class T>
bool IsLoaded(const std::shared_ptr<const T>& table, const char* noTable) {
    if (!table) Util::Log(noTable);
    return table != nullptr;
}

// Logs a missing table and a missing id with different messages. The pattern is a
// `format_string<int&>` because `id` is passed on as an lvalue; its one placeholder takes the id.
template <class Row>
RowPtr<Row> FindRow(const std::shared_ptr<const Table<Row>>& table, int id, const char* noTable,
                    fmt::format_string<int&> noRow) {
    if (!IsLoaded(table, noTable)) return nullptr;
    auto row = table->GetData(id);
    if (!row) Util::Log(fmt::format(noRow, id));
    return row;
}

}  // namespace

RowPtr<std_Room_data> ConfisHelper::GetRoomConfig(ERoom eRoom) {
    return FindRow(Tables().RoomConfigs, static_cast<int>(eRoom), "房间数据表为NULL", "房间数据[{0}]未找到");
}

// World 2 gets ids 200 to 299, the lower bound included.
std::vector<RowPtr<std_GroupRoom_data>> ConfisHelper::GetGroupRoomConfigs(int groupId) {
    if (!IsLoaded(Tables().GroupRoomConfigs, "世界房间分组数据表为NULL")) return {};
    std::vector<RowPtr<std_GroupRoom_data>> rooms;
    for (const auto& [id, row] : Tables().GroupRoomConfigs->varDic) {
        if (id >= groupId * kIdsPerWorld && id < (groupId + 1) * kIdsPerWorld) rooms.push_back(row);
    }
    return rooms;
}

RowPtr<std_modelData_data> ConfisHelper::GetRoomResData(int levelID) {
    return FindRow(Tables().RoomResConfigs, levelID, "房间产能数据表为NULL", "等级为[{0}]的房间产能数据未找到");
}

// Bypasses IsLoaded, so a table that isn't loaded reaches FindLevelInterval as a null pointer.
RowPtr<std_RoomInterval_data> ConfisHelper::GetRoomLvInterval(int levelID) {
    return FindLevelInterval(Tables().RoomIntervalConfigs.get(), levelID, "房间等级区间", "房间");
}

// Unlike the rooms, the lower bound is excluded: group 2 gets ids 201 to 299, in table order.
std::vector<RowPtr<std_RoomResearch_data>> ConfisHelper::GetGroupResearchs(int groupId) {
    if (!IsLoaded(Tables().RoomResearchConfigs, kNoResearchTable)) return {};
    std::vector<RowPtr<std_RoomResearch_data>> researches;
    for (const auto& row : Tables().RoomResearchConfigs->varList) {
        if (row->id > groupId * kIdsPerWorld && row->id < (groupId + 1) * kIdsPerWorld) researches.push_back(row);
    }
    return researches;
}

RowPtr<std_RoomResearch_data> ConfisHelper::GetGroupResearchData(int id) {
    return FindRow(Tables().RoomResearchConfigs, id, kNoResearchTable, "等级为[{0}]的研究数据未找到");
}

RowPtr<std_employee_data> ConfisHelper::GetEmployeeConfig(int id) {
    return FindRow(Tables().employeeConfigs, id, kNoEmployeeTable, "id为[{0}]的雇员数据未找到");
}

tsl::ordered_map<int, std::vector<RowPtr<std_employee_data>>> ConfisHelper::GetEmployeeConfigs() {
    if (!IsLoaded(Tables().employeeConfigs, kNoEmployeeTable)) return {};
    // Keeps the types in order of first appearance: rows of types 3, 1, 3 give key 3 with two
    // rows, then key 1 with one.
    tsl::ordered_map<int, std::vector<RowPtr<std_employee_data>>> byType;
    for (const auto& row : Tables().employeeConfigs->varList) byType[row->employeeType].push_back(row);
    return byType;
}

RowPtr<std_employeeSkill_data> ConfisHelper::GetEmployeeSkillConfigs(int id) {
    return FindRow(Tables().employeeSkillConfigs, id, "雇员技能表为NULL", "id为[{0}]的雇员技能数据未找到");
}

RowPtr<std_employeeCost_data> ConfisHelper::GetEmployeeCostConfigs(int id) {
    return FindRow(Tables().employeeCostConfigs, id, "雇员雇佣金币消耗表为NULL", "id为[{0}]的雇员雇佣数据未找到");
}

std::vector<int> ConfisHelper::GetEmployeNameIds() {
    if (!IsLoaded(Tables().employeeNameConfigs, kNoNameTable)) return {};
    std::vector<int> ids;
    for (const auto& [id, row] : Tables().employeeNameConfigs->varDic) ids.push_back(id);
    return ids;
}

std::string ConfisHelper::GetEmployeNameByID(int id) {
    const auto row = FindRow(Tables().employeeNameConfigs, id, kNoNameTable, "id为[{0}]的雇员名称数据未找到");
    // An empty result can mean a miss or a row whose nameEN is empty; only the miss is logged.
    return row ? row->nameEN : "";
}

}  // namespace ringside
