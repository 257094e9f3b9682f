#pragma once

#include "club/staff/EmployeeData.h"
#include "engine/core/Math.h"

/// How the windows show an employee's quality and kind.
namespace ringside::EmpoyeeExtension {

Color ToColor(EEmployeeQuality quality);
std::string ToName(EEmployeeQuality quality);
std::string ToName(EEmployeeType type);

}  // namespace ringside::EmpoyeeExtension
