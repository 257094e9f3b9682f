/*
 * Turns a described row struct into a loader. ResourcesLoadData hands ReadTableResource a callback
 * that makes a row and lists pointers to its fields; the reader writes through them, and FillDic
 * then builds the key map.
 */
#pragma once

#include <boost/mp11/algorithm.hpp>

#include "data/FirstField.h"
#include "data/tables/Table.h"
#include "data/tables/TableText.h"

// The bodies of the table templates, for the files that compile them with RINGSIDE_COMPILE_TABLE.
namespace ringside::GameWork::Data {

/// The key is the first column, unless a later one is called `id` and the first is no number.
template <class Key, class Row>
const Key& KeyOf(const Row& row) {
    // The branch has to be constexpr, because rows such as std_language_data have no `id`.
    // std_flyAnimData_data starts with a string while its key is an int, so it takes the other
    // branch.
    if constexpr (std::is_same_v<decltype(FirstField(row)), const Key&>) {
        return FirstField(row);
    } else {
        return row.id;
    }
}

template <class Row, class Key>
void Table<Row, Key>::FillDic() {
    varDic.clear();
    // The map keeps the place of a key's first insertion: ids 1, 2, 1 give the order 1, 2, with 1
    // leading to the third row.
    for (const auto& row : varList) varDic[KeyOf<Key>(*row)] = row;
}

template <class Row, class Key>
RowPtr<Row> Table<Row, Key>::GetData(const Key& key) const {
    const auto found = varDic.find(key);
    return found == varDic.end() ? nullptr : found->second;
}

template <class T>
std::shared_ptr<T> StaticDataLoader::ResourcesLoadData(std::string_view resPath, bool isFillDic,
                                                       ColumnProblems* problems) {
    using Row = typename T::RowType;
    const auto table = std::make_shared<T>();
    const auto addRow = [&table] {
        const auto row = std::make_shared<Row>();
        // The table owns the row from here on, which keeps the field pointers in the cells valid
        // after this callback returns.
        table->varList.push_back(row);
        std::vector<TableCell> cells;
        boost::mp11::mp_for_each<boost::describe::describe_members<Row, boost::describe::mod_public>>([&](auto field) {
            cells.push_back({field.name, &(*row.*field.pointer)});
        });
        return cells;
    };
    if (!ReadTableResource(resPath, addRow, problems)) return nullptr;
    // Must follow the reading, since the keys are still defaults until the cells are filled.
    if (isFillDic) table->FillDic();
    return table;
}

}  // namespace ringside::GameWork::Data

// Use it inside ringside::GameWork::Data, where these unqualified names resolve, and once per
// table type in the program; an alias of a compiled table counts as the same type.
#define RINGSIDE_COMPILE_TABLE(T)                 \
    template class Table<T::RowType, T::KeyType>; \
    template std::shared_ptr<T> StaticDataLoader::ResourcesLoadData<T>(std::string_view, bool, ColumnProblems*)
