/*
 * Reads table JSON strictly by type but leniently by column. ReadTableResource fetches the text,
 * ReadRows walks the "varList" array, and ReadRow fills the cells that the callback supplies for
 * each row. A value of the wrong type ends the load with an exception, while missing and unknown
 * columns are only collected.
 */
#include "data/tables/TableText.h"

#include <fmt/core.h>
#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/assets/ResourceStore.h"

namespace ringside {
namespace {

template <class T>
bool Read(const nlohmann::json& value, T& field) {
    if constexpr (std::is_integral_v<T>) {
        // The range is checked before the conversion, which would otherwise narrow silently:
        // 3000000000 is refused for an int. So is 1.0, which JSON holds as a float.
        const bool fits = value.is_number_unsigned()
                              ? std::in_range<T>(value.get<std::uint64_t>())
                              : value.is_number_integer() && std::in_range<T>(value.get<std::int64_t>());
        if (!fits) return false;
    } else if constexpr (std::is_floating_point_v<T>) {
        // Whole numbers pass too, so 5 fits a double.
        if (!value.is_number()) return false;
    } else {
        if (!value.is_string()) return false;
    }
    value.get_to(field);
    return true;
}

template <class T>
bool Read(const nlohmann::json& value, std::vector<T>& field) {
    // Appends to the field, which is empty in a fresh row, and stops at the first item that does
    // not fit. An empty array is accepted.
    return value.is_array() &&
           std::all_of(value.begin(), value.end(), [&](const auto& item) { return Read(item, field.emplace_back()); });
}

void ReadRow(const nlohmann::json& row, int number, const std::vector<TableCell>& cells, ColumnProblems& problems) {
    if (!row.is_object()) throw std::runtime_error(fmt::format("row {} is not an object", number));

    for (const auto& cell : cells) {
        const auto value = row.find(cell.column);
        if (value == row.end()) {
            // The field keeps the default from its row struct.
            problems.push_back(fmt::format("row {} lacks the column {}", number, cell.column));
        } else if (!std::visit([&](auto* field) { return Read(*value, *field); }, cell.field)) {
            throw std::runtime_error(
                fmt::format("row {}: {} does not fit the column {}", number, value->dump(), cell.column));
        }
    }
    for (auto member = row.begin(); member != row.end(); ++member) {
        // Names are compared exactly, so `Id` does not match a field called `id`.
        if (std::ranges::find(cells, std::string_view(member.key()), &TableCell::column) == cells.end()) {
            problems.push_back(fmt::format("row {} has the unknown column {}", number, member.key()));
        }
    }
}

ColumnProblems ReadRows(std::string_view text, const AddRow& addRow) {
    const auto table = nlohmann::json::parse(text);
    const auto rows = table.find("varList");
    // When the top level is not an object, find returns end, so a bare array of rows is refused
    // here too.
    if (rows == table.end() || !rows->is_array()) throw std::runtime_error("there is no array \"varList\"");

    ColumnProblems problems;
    int number = 0;
    // Rows are counted from 1 in messages, and each gets its own cells from addRow.
    for (const auto& row : *rows) ReadRow(row, ++number, addRow(), problems);
    return problems;
}

}  // namespace

bool ReadTableResource(std::string_view path, const AddRow& addRow, ColumnProblems* problems) {
    const auto text = Resources().Read(path, ".json");
    if (!text) return false;
    try {
        auto found = ReadRows(*text, addRow);
        // Replaces what the caller's list held, and only after every row was read.
        if (problems) *problems = std::move(found);
    } catch (const std::exception& error) {
        // Puts the path in front: a text "x" in the third row of std_level gives
        // `jsonData/std_level: row 3: "x" does not fit the column floor`.
        throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
    }
    return true;
}

}  // namespace ringside
