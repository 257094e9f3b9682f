#pragma once

#include "data/tables/Table.h"

namespace ringside::GameWork::Data {

/// One kind of employee that can be hired.
struct std_employee_data {
    int id = 0;
    int employeeType = 0;  // 1 lab, 2 elevator, 3 room.
    std::string modeAsset;
    std::string icon;
    std::vector<int> skills;
    std::vector<std::string> skins;
};
BOOST_DESCRIBE_STRUCT(std_employee_data, (), (id, employeeType, modeAsset, icon, skills, skins))
using std_employee = Table<std_employee_data>;

/// The price of a hire; the id is kind x 1000 + the number of the hire.
struct std_employeeCost_data {
    int id = 0;
    std::string needGolds;
};
BOOST_DESCRIBE_STRUCT(std_employeeCost_data, (), (id, needGolds))
using std_employeeCost = Table<std_employeeCost_data>;

/// A name for an employee.
struct std_employeeName_data {
    int id = 0;
    std::string nameCN;
    std::string nameEN;
};
BOOST_DESCRIBE_STRUCT(std_employeeName_data, (), (id, nameCN, nameEN))
using std_employeeName = Table<std_employeeName_data>;

/// An employee's skill; the id is group x 100 + quality.
struct std_employeeSkill_data {
    int id = 0;
    std::string des;
    int skillType = 0;
    int value = 0;  // In ten-thousandths.
    std::string effName;
    int duration = 0;
    int cd = 0;
};
BOOST_DESCRIBE_STRUCT(std_employeeSkill_data, (), (id, des, skillType, value, effName, duration, cd))
using std_employeeSkill = Table<std_employeeSkill_data>;

/// A super employee, collected as cards.
struct std_SuperEmployee_data {
    int id = 0;
    std::string eName;
    int eQuality = 0;
    int MaxLv = 0;
    std::string icon;
    std::string Des;
    std::vector<int> skillId;
    int unLockType = 0;
    int unLockArgs = 0;
    std::string unLockDes;
    int toStone = 0;
    std::vector<int> costInterval;
};
BOOST_DESCRIBE_STRUCT(std_SuperEmployee_data, (),
                      (id, eName, eQuality, MaxLv, icon, Des, skillId, unLockType, unLockArgs, unLockDes, toStone,
                       costInterval))
using std_SuperEmployee = Table<std_SuperEmployee_data>;

/// A super employee's skill.
struct std_SuperEmployeeSkill_data {
    int id = 0;
    int GuideType = 0;
    std::string GuideArgs1;
};
BOOST_DESCRIBE_STRUCT(std_SuperEmployeeSkill_data, (), (id, GuideType, GuideArgs1))
using std_SuperEmployeeSkill = Table<std_SuperEmployeeSkill_data>;

/// One level of a super employee's skill; the id is skill x 100 + level.
struct std_SuperEmployeeSkillLevel_data {
    int id = 0;
    int GuideType = 0;
    std::string Des;
};
BOOST_DESCRIBE_STRUCT(std_SuperEmployeeSkillLevel_data, (), (id, GuideType, Des))
using std_SuperEmployeeSkillLevel = Table<std_SuperEmployeeSkillLevel_data>;

}  // namespace ringside::GameWork::Data
