/*
 * Applies RINGSIDE_COMPILE_TABLE to seven employee tables: four for ordinary employees and three
 * for super employees, their skills and the skill levels.
 */
#include "data/tables/EmployeeTables.h"

#include "data/tables/TableLoading.h"

namespace ringside::GameWork::Data {

RINGSIDE_COMPILE_TABLE(std_employee);
RINGSIDE_COMPILE_TABLE(std_employeeCost);
RINGSIDE_COMPILE_TABLE(std_employeeName);
RINGSIDE_COMPILE_TABLE(std_employeeSkill);
RINGSIDE_COMPILE_TABLE(std_SuperEmployee);
RINGSIDE_COMPILE_TABLE(std_SuperEmployeeSkill);
RINGSIDE_COMPILE_TABLE(std_SuperEmployeeSkillLevel);

}  // namespace ringside::GameWork::Data
