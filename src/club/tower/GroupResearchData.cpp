/*
 * Ties a research's saved progress to its table row; an id without a row becomes kNone, which
 * means no research.
 */
#include "club/tower/GroupResearchData.h"

#include "data/tables/ConfisHelper.h"
#include "framework/time/TimeManager.h"

namespace ringside {

GroupResearchData::GroupResearchData(int id) : Sid(id) {
    Init();
}

void GroupResearchData::Init() {
    if (Sid == kNone) return;
    Research_Data = ConfisHelper::GetGroupResearchData(Sid);
    if (Research_Data) {
        ResearchTimes = Research_Data->needTimes;
    } else {
        Sid = kNone;
    }
}

void GroupResearchData::ReshData() {
    // Recomputed, not added to, so repeated calls count nothing twice: 30 advertised seconds and
    // 100 since the start give 130.
    if (eGroupResearch == EGroupResearch::Research) times = adsTimes + (TimeManager::GetNowTimeInt() - startTime);
}

}  // namespace ringside
