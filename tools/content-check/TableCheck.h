#pragma once

#include <fmt/core.h>

#include "Report.h"
#include "data/FirstField.h"
#include "data/tables/GameTables.h"
#include "engine/core/BigInteger.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeName.h"

namespace ringside {

inline constexpr int kWorlds = 5;
inline constexpr int kIdsPerWorld = 100;
inline constexpr int kRoomsPerWorld = 30;

inline const GameTables& Tables() {
    return Shared<GameTables>();
}

/// A table that `GameTables` does not hold.
template <class T>
std::shared_ptr<const T> LoadTable(const std::string& name) {
    return StaticDataLoader::ResourcesLoadData<T>("jsonData/" + name, true);
}

template <class Row>
std::string TableName() {
    constexpr std::string_view kRowSuffix = "_data";
    const std::string name = TypeName(typeid(Row));
    return name.substr(0, name.size() - kRowSuffix.size());
}

/// The rules for one table or one of its rows.
class Rules {
public:
    Rules(Report& report, std::string place) : m_report(report), m_place(std::move(place)) {}

    const std::string& Place() const { return m_place; }
    bool Expect(bool holds, std::string_view rule) const { return m_report.Expect(holds, m_place, rule); }

    /// The value of a column that must be plain digits, since the game reads anything else as 0.
    BigInteger Amount(const std::string& text) const;
    /// Each diamond is one flying coin.
    void Diamonds(int count) const;
    /// The save dialect has no escapes.
    void SavedText(const std::string& text) const;

    /// The row that an id refers to, which must exist.
    template <class Row>
    RowPtr<Row> Refers(const std::shared_ptr<const Table<Row>>& table, int id) const {
        const auto row = table->GetData(id);
        if (!row) m_report.Fail(m_place, fmt::format("{} has no row {}", TableName<Row>(), id));
        return row;
    }

private:
    Report& m_report;
    std::string m_place;
};

template <class Row, class Key>
Rules RulesFor(Report& report, const std::shared_ptr<const Table<Row, Key>>&) {
    return {report, TableName<Row>()};
}

/// Calls check(row, rules) for each row in file order.
template <class Row, class Key, class Check>
void ForEachRow(Report& report, const std::shared_ptr<const Table<Row, Key>>& table, const Check& check) {
    const std::string name = TableName<Row>();
    int number = 0;
    for (const auto& row : table->varList)
        check(*row, Rules(report, fmt::format("{} row {} ({})", name, ++number, FirstField(*row))));
}

/// The keys from `first` to `last` exist.
template <class Row>
void ExpectIds(Report& report, const std::shared_ptr<const Table<Row>>& table, int first, int last) {
    for (int id = first; id <= last; ++id)
        report.Expect(table->varDic.contains(id), TableName<Row>(), fmt::format("needs the id {}", id));
}

/// The keys count up from `first` in file order.
template <class Row>
void ExpectCounted(Report& report, const std::shared_ptr<const Table<Row>>& table, int first = 1) {
    ForEachRow(report, table, [&](const Row& row, const Rules& rules) {
        rules.Expect(FirstField(row) == first, "ids must count up without a gap");
        first = FirstField(row) + 1;
    });
}

}  // namespace ringside
