#pragma once

namespace ringside {

/// The grade of an employee or a super employee.
enum class EEmployeeQuality { normal = 1, medium, advanced };

}  // namespace ringside
