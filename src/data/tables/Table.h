#pragma once

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Namespaces.h"

namespace ringside::GameWork::Data {

/// A table row. Tables are read-only after loading.
template <class Row>
using RowPtr = std::shared_ptr<const Row>;

/// Something that can build its key map from its rows.
class IFillData {
public:
    virtual ~IFillData() = default;
    virtual void FillDic() = 0;
};

/// A table of any row type.
class IConfigData : public IFillData {};

/// The rows of one table, in file order and by key. Amounts of money and energy are decimal texts.
template <class Row, class Key = int>
class Table final : public IConfigData {
public:
    using RowType = Row;
    using KeyType = Key;

    /// Rebuilds the key map, in which the last row of a repeated key wins.
    void FillDic() override;

    /// Null when the key is absent or the key map was never filled.
    RowPtr<Row> GetData(const Key& key) const;
    const std::vector<RowPtr<Row>>& GetDataList() const { return varList; }

    std::vector<RowPtr<Row>> varList;
    tsl::ordered_map<Key, RowPtr<Row>> varDic;
};

/// Unknown and missing columns. The game overlooks them; the content check does not.
using ColumnProblems = std::vector<std::string>;

/// Turns table texts into tables. It is compiled once for each table, in the source file beside the rows.
class StaticDataLoader {
public:
    /// Null when there is no such resource; throws when its text does not fit the rows.
    template <class T>
    static std::shared_ptr<T> ResourcesLoadData(std::string_view resPath, bool isFillDic,
                                                ColumnProblems* problems = nullptr);
};

}  // namespace ringside::GameWork::Data
