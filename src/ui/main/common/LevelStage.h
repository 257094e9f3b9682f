#pragma once

#include "data/tables/IntervalTables.h"

namespace ringside {

/// A band of levels of a room, the lab or the elevator. Leaving it pays `reward` diamonds.
struct LevelStage {
    int minLv = 1;
    int maxLv = 1;
    /// The number of its picture.
    int stageId = 1;
    /// One less than the number of lit stars.
    int stageIndex = 0;
    int reward = 0;

    /// Without a row, `level` is a stage of its own.
    static LevelStage From(const RowPtr<std_LevelInterval_data>& row, int level) {
        if (!row) return {.minLv = level, .maxLv = level};
        return {row->minLv, row->maxLv, row->stageId, row->stageIndex, row->reward};
    }

    /// 0 at its first level, just below 1 at its last.
    float Progress(int level) const {
        return static_cast<float>(level - minLv) / static_cast<float>(maxLv - minLv + 1);
    }
    int LevelsToNextStage(int level) const { return maxLv - level + 1; }
};

}  // namespace ringside
