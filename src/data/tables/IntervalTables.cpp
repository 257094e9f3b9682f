/*
 * Compiles the table of level stages and finds the stage that holds a level.
 */
#include "data/tables/IntervalTables.h"

#include <fmt/core.h>

#include "data/tables/TableLoading.h"
#include "framework/log/Log.h"

namespace ringside::GameWork::Data {

RINGSIDE_COMPILE_TABLE(std_LevelInterval);

RowPtr<std_LevelInterval_data> FindLevelInterval(const std_LevelInterval* table, int level, std::string_view tableName,
                                                 std::string_view facilityName) {
    if (!table) {
        Util::Log(fmt::format("{}数据表为NULL", tableName));
        return nullptr;
    }
    // Walks the key map and not varList, so a table loaded without its key map yields no stage.
    for (const auto& [id, stage] : table->varDic) {
        // Both ends belong to the stage: with stages 1 to 10 and 10 to 20, level 10 gives the
        // first.
        if (stage->minLv <= level && level <= stage->maxLv) return stage;
    }
    Util::Log(fmt::format("等级为[{}]的{}等级区间数据未找到", level, facilityName));
    return nullptr;
}

}  // namespace ringside::GameWork::Data
