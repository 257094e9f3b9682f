/*
 * Checks the worlds and their goals, and the boxers with their tiers, persons, levels, rivals and
 * match messages. Ids carry the world in their upper digits, so the checks take ids apart with /
 * and % or build them to find the row they need. Several walks carry a value from row to row,
 * which makes file order part of the rules.
 */
#include "Checks.h"
#include "TableCheck.h"

namespace ringside {
namespace {

constexpr int kTiers = 5;
constexpr int kRivalIdsPerWorld = 1000;
constexpr int kLevelIdsPerBoxer = 1000;
// The goals share one table: rooms from 1000, research from 2000 and worlds from 3000.
constexpr int kRoomGoals = 1000;
constexpr int kResearchGoals = 2000;
constexpr int kWorldGoals = 3000;

void CheckGoals(Report& report) {
    const auto& goals = Tables().gameProgressConfig;
    RulesFor(report, goals).Expect(goals->varList.front()->id == kRoomGoals, "the first row must be 1000");
    // Room counts 0 to 30 need the 31 ids 1000 to 1030.
    ExpectIds(report, goals, kRoomGoals, kRoomGoals + kRoomsPerWorld);
    ForEachRow(report, Tables().RoomResearchConfigs, [&](const auto& row, const Rules& rules) {
        // The world is cut off, so all worlds share the research goals: row 203 needs goal 2003.
        rules.Refers(goals, kResearchGoals + row.id % kIdsPerWorld);
    });
    for (int world = 1; world <= kWorlds; ++world) {
        // Five goals for each world: world 2 needs 3200 to 3204.
        const int first = kWorldGoals + world * kIdsPerWorld;
        ExpectIds(report, goals, first, first + kTiers - 1);
    }
    ForEachRow(report, goals, [](const auto& row, const Rules& rules) {
        rules.Amount(row.cost);
        rules.Expect(row.minState >= 0 && row.minState <= row.maxState, "minState to maxState must be a range");
        rules.Expect(!row.des.empty(), "must name the next goal");
    });
}

void CheckTiers(Report& report) {
    const auto& tiers = Tables().replaceBoxerConfig;
    RulesFor(report, tiers)
        .Expect(std::ssize(tiers->varList) == kWorlds * kTiers, "needs five tiers for each of five worlds");
    int index = 0;
    double mu = 0;
    ForEachRow(report, tiers, [&](const auto& row, const Rules& rules) {
        // The row at index 7 must be world 7 / 5 + 1 = 2 and tier 7 % 5 + 1 = 3, and the next rule
        // then asks for boxer 203.
        rules.Expect(row.matchId == index / kTiers + 1 && row.id == index % kTiers + 1, "rows go by world, then tier");
        rules.Expect(row.boxerId == row.matchId * kIdsPerWorld + row.id, "boxerId must be world x 100 + tier");
        // Tier 1 starts over at 1, and each later tier must be strictly above the row before.
        rules.Expect(row.id == 1 ? row.mu == 1 : row.mu > mu, "mu starts at 1 and rises");
        rules.Refers(Tables().boxerData, row.boxerId);
        rules.Amount(row.cost);
        if (row.id > 1) rules.Diamonds(row.surperMoney);
        // Set last, because the rule for mu above still needs the value of the previous row.
        mu = row.mu;
        ++index;
    });
}

void CheckPersons(Report& report) {
    const auto persons = LoadTable<std_boxerPerson>("std_boxerPerson");
    const auto levels = LoadTable<std_boxerPersonLevle>("std_boxerPersonLevle");
    for (int world = 1; world <= kWorlds; ++world)
        ExpectIds(report, persons, world * kIdsPerWorld + 1, world * kIdsPerWorld + 1);

    int lastId = 0;
    ForEachRow(report, persons, [&](const auto& row, const Rules& rules) {
        const bool isFirst = row.id % kIdsPerWorld == 1;
        // Person 102 must have unLockId 101 and come right after row 101. A world's first person,
        // such as 201, starts a new chain.
        rules.Expect(isFirst ? row.unLockId == -1 : row.unLockId == lastId && row.id == lastId + 1,
                     "each boxer follows the row before; a world's first has unLockId -1");
        rules.Refers(Tables().boxerData, row.infoId);
        // Person 101 at level 2 has the id 101 x 1000 + 2 = 101002.
        for (int level = 1; level <= row.maxLv; ++level) rules.Refers(levels, row.id * kLevelIdsPerBoxer + level);

        const auto world = rules.Refers(Tables().worldConfig, row.id / kIdsPerWorld);
        // The multiplier at the highest level; level 1 adds nothing. With multiple 150,
        // addMultiple 500 and maxLv 11 it is 1.5 + 0.05 x 10 = 2, so a tomoney of 4999 passes and
        // 5000 fails.
        const double best = row.multiple / 100.0 + row.addMultiple / 10000.0 * (row.maxLv - 1);
        rules.Expect(!world || best * world->tomoney < 10000, "the world's multiplier shows truly only below 10,000");
        lastId = row.id;
    });
    ForEachRow(report, levels, [](const auto& row, const Rules& rules) {
        // Equal amounts fail too.
        rules.Expect(rules.Amount(row.MaxExp) > rules.Amount(row.RewardGolds), "a level must take more than it pays");
    });
}

}  // namespace

void CheckWorlds(Report& report) {
    const GameTables& tables = Tables();
    // Together with the row count, this makes the ids exactly 1 to 5.
    ExpectCounted(report, tables.matchData);
    RulesFor(report, tables.matchData).Expect(std::ssize(tables.matchData->varList) == kWorlds, "needs five worlds");
    ForEachRow(report, tables.matchData, [&](const auto& row, const Rules& rules) {
        rules.Refers(tables.worldConfig, row.id);
        rules.Expect(row.needReferee == row.needRingGirl,
                     "the ring girl gives the referee his cue, so they come together");
        rules.Amount(row.condition);
        rules.SavedText(row.name + row.icon + row.mathRes);
        for (const auto& position : {row.myBoxerOrignalPos, row.myBoxerEndPos, row.enemyOrignalPos, row.enemyEndPos,
                                     row.refereeOrignalPos, row.refereeEndPos, row.babyOrignalPos, row.babyEndPos}) {
            rules.Expect(position.size() == 3, "a position has three numbers");
        }
    });
    ForEachRow(report, tables.worldConfig, [](const auto& row, const Rules& rules) {
        rules.Expect(row.tomoney >= 1, "tomoney must be at least 1");
    });
    CheckGoals(report);
}

void CheckBoxers(Report& report) {
    const GameTables& tables = Tables();
    CheckTiers(report);
    CheckPersons(report);

    for (int world = 1; world <= kWorlds; ++world)
        ExpectIds(report, tables.rivalBoxerData, world * kRivalIdsPerWorld + 1, world * kRivalIdsPerWorld + 1);
    ForEachRow(report, tables.rivalBoxerData, [&](const auto& row, const Rules& rules) {
        // Each rival needs the one before it, so a world's ids run without a gap: 1003 needs 1002,
        // which needs 1001.
        if (row.id % kRivalIdsPerWorld != 1) rules.Refers(tables.rivalBoxerData, row.id - 1);
    });

    // The first row may have any id; the rest must count up from it.
    ExpectCounted(report, tables.matchMessageData, tables.matchMessageData->varList.front()->id);
    ForEachRow(report, tables.matchMessageData, [&](const auto& row, const Rules& rules) {
        rules.Amount(row.power);
        rules.Amount(row.reward);
        rules.Refers(tables.rivalBoxerData, row.boxerId);
    });
}

}  // namespace ringside
