#pragma once

#include <string>
#include <typeinfo>

namespace ringside {

/// The dotted name of a class below `ringside`, such as "GameFramework.UI.TipsUI".
std::string FullTypeName(const std::type_info& type);
/// The name without its namespaces, such as "TipsUI".
std::string TypeName(const std::type_info& type);

}  // namespace ringside
