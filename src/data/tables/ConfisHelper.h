#pragma once

#include "data/tables/EmployeeTables.h"
#include "data/tables/RoomTables.h"

namespace ringside {

/// Answers the club's questions about rooms, research and employees. A miss is logged and gives null or nothing.
class ConfisHelper {
public:
    static RowPtr<std_Room_data> GetRoomConfig(ERoom eRoom);
    static std::vector<RowPtr<std_GroupRoom_data>> GetGroupRoomConfigs(int groupId);
    static RowPtr<std_modelData_data> GetRoomResData(int levelID);
    static RowPtr<std_RoomInterval_data> GetRoomLvInterval(int levelID);
    static std::vector<RowPtr<std_RoomResearch_data>> GetGroupResearchs(int groupId);
    static RowPtr<std_RoomResearch_data> GetGroupResearchData(int id);

    static RowPtr<std_employee_data> GetEmployeeConfig(int id);
    /// The employees by `employeeType`.
    static tsl::ordered_map<int, std::vector<RowPtr<std_employee_data>>> GetEmployeeConfigs();
    static RowPtr<std_employeeSkill_data> GetEmployeeSkillConfigs(int id);
    static RowPtr<std_employeeCost_data> GetEmployeeCostConfigs(int id);
    static std::vector<int> GetEmployeNameIds();
    static std::string GetEmployeNameByID(int id);
};

}  // namespace ringside
