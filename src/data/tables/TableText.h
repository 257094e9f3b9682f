#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/tables/Table.h"

namespace ringside {

/// The field of a row that one column fills.
using TableField = std::variant<int*, std::int64_t*, double*, std::string*, std::vector<int>*, std::vector<double>*,
                                std::vector<std::string>*>;

/// A named field of the row that is being read.
struct TableCell {
    std::string_view column;
    TableField field;
};

/// Makes a row and names its fields.
using AddRow = std::function<std::vector<TableCell>()>;

/// Reads the rows of a table's JSON resource; false when there is none.
/// Throws, with path, row and column, when the text is no table or a value does not fit its field.
bool ReadTableResource(std::string_view path, const AddRow& addRow, ColumnProblems* problems);

}  // namespace ringside
