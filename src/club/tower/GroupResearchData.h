#pragma once

#include "data/save/SaveRules.h"
#include "data/tables/RoomTables.h"

namespace ringside {

enum class EGroupResearch { Start = 1, Research, ResearchOver, ReMove };

/// The saved progress of the research that blocks a world's tower.
struct GroupResearchData {
    static constexpr int kNone = -1;

    GroupResearchData() = default;
    explicit GroupResearchData(int id);

    /// Looks up the row of `Sid`, which is not saved. Without such a row there is no research.
    void Init();
    /// Catches a running research up with the wall clock.
    void ReshData();

    int groupId = 0;
    int Sid = kNone;
    int startTime = 0;
    /// The seconds that it needs, those counted so far, and those among them that advertisements gave.
    int ResearchTimes = 0;
    int times = 0;
    int adsTimes = 0;
    EGroupResearch eGroupResearch = EGroupResearch::Start;
    RowPtr<std_RoomResearch_data> Research_Data;
};
BOOST_DESCRIBE_STRUCT(GroupResearchData, (), (groupId, Sid, startTime, ResearchTimes, times, adsTimes, eGroupResearch))

const SaveRules::Rules<GroupResearchData>& RulesOf(const GroupResearchData*);

}  // namespace ringside
