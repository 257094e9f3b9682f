#pragma once

#include "data/tables/Table.h"

namespace ringside::GameWork::Data {

/// A run of levels of a room, the lab or the elevator that ends in a diamond reward.
struct std_LevelInterval_data {
    int id = 0;
    int minLv = 0;
    int maxLv = 0;
    int stageId = 0;
    int stageIndex = 0;
    int reward = 0;
};
BOOST_DESCRIBE_STRUCT(std_LevelInterval_data, (), (id, minLv, maxLv, stageId, stageIndex, reward))
using std_LevelInterval = Table<std_LevelInterval_data>;

/// The first stage, in key order, that holds `level`; null, with a line in the log, when there is none or no table.
/// `tableName` and `facilityName` name the table and the facility in that line.
RowPtr<std_LevelInterval_data> FindLevelInterval(const std_LevelInterval* table, int level, std::string_view tableName,
                                                 std::string_view facilityName);

}  // namespace ringside::GameWork::Data
