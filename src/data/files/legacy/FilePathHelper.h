#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Namespaces.h"

namespace ringside::Tools {

/// Splits paths. Each function gives nothing when the path has no such piece.
class FilePathHelper {
public:
    /// The extension of the last element, without its dot.
    static std::optional<std::string> GetExName(std::string_view str);
    /// What follows the last "/" or "\".
    static std::optional<std::string> GetFileName(std::string_view str);
    /// What follows the last "\", when that has no dot.
    static std::optional<std::string> GetPackName(std::string_view str);
    /// What lies between a "\" and a dot.
    static std::optional<std::string> GetTableName(std::string_view str);
    /// The first run of text that ends at a dot; the whole text when there is none.
    static std::string RemoveExName(std::string_view str);
};

}  // namespace ringside::Tools
