#pragma once

#include "engine/core/Namespaces.h"

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace ringside::GameFramework::Utility::Text {

/// The type's full name, followed by a point and `name` when there is one. Machines and pools are known by it.
std::string GetFullName(const std::type_info& type, std::string_view name);

/// The line that starts at `position`, which moves past its end; none at the end of the text.
std::optional<std::string> ReadLine(std::string_view text, std::size_t& position);
std::vector<std::string> SplitToLines(std::string_view text);

/// "Current State Time" for "m_CurrentStateTime".
std::string FieldNameForDisplay(std::string_view fieldName);

}  // namespace ringside::GameFramework::Utility::Text
