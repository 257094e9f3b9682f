/*
 * Checks the tables behind rooms, lab and elevator: ids, stages, costs and the income that follows
 * from them. Rows are visited in file order, and small trackers such as LevelRules and RisingRate
 * remember the previous row, so each table needs trackers of its own. Rates are not compared as
 * raw columns but computed with the income formulas, so a level that looks better but earns no
 * more is still reported.
 */
#include <array>
#include <utility>

#include "Checks.h"
#include "TableCheck.h"
#include "economy/formulas/IncomeFormulas.h"

namespace ringside {
namespace {

// Some messages below spell these limits out, as in "workers are 1 to 4", and have to change with
// them.
constexpr int kRoomKinds = 6;
constexpr int kRoomLevels = 800;
constexpr int kFacilityLevels = 2400;
constexpr int kMostWorkers = 4;
constexpr int kStagePictures = 5;
constexpr int kStars = 5;
/// The income formulas count hundredths.
constexpr int kHundredths = 100;
/// The height of a storey, as the elevator's trip is reckoned.
constexpr float kStoreyHeight = 6.42f;

/// Follows a table of levels from row to row.
class LevelRules {
public:
    explicit LevelRules(int lastLevel) : m_lastLevel(lastLevel) {}

    // Meant to be called once for each row, in file order and beginning with level 1, since it
    // compares with what the last call left behind.
    void Next(const Rules& rules, int id, int level, const std::string& capacity, const std::string& speed,
              const std::string& cost) {
        rules.Expect(id == level, "the id must be the level");
        // Compares two truths, so it fails both for a last level with a price and for an earlier
        // one without.
        rules.Expect((rules.Amount(cost) == 0) == (level == m_lastLevel),
                     "the last level costs \"0\", and no other does");

        const BigInteger perSecond = rules.Amount(speed);
        // The new speed is stored even if the rule fails, so the next row is compared with its
        // direct neighbour. Returning here also keeps a speed of 0 out of the division below.
        if (!rules.Expect(perSecond > std::exchange(m_speed, perSecond), "every level must raise the speed")) return;
        // The income formulas cut this time to whole seconds, so any change in it would jolt the rate.
        const BigInteger seconds = rules.Amount(capacity) / perSecond;
        // Level 1 sets the time for the whole table. Capacity 40 at speed 10 gives 4 s; 90 at 20
        // is cut to 4 and passes, while 100 at 20 gives 5 and fails.
        if (level == 1) m_seconds = seconds;
        rules.Expect(seconds >= 2 && seconds == m_seconds, "capacity / speed must stay at the same few seconds");
    }

private:
    int m_lastLevel;
    BigInteger m_speed;
    BigInteger m_seconds;
};

/// What a stage makes in a second must rise with every level, as the income formulas reckon it.
class RisingRate {
public:
    void Next(const Rules& rules, const BigInteger& rate, std::string_view what = "") {
        // An equal rate fails too. The stored rate is replaced in any case, so 10, 8, 9 is
        // reported once, at the 8.
        rules.Expect(rate > std::exchange(m_rate, rate),
                     fmt::format("every level must raise the stage's rate{}", what));
    }

private:
    BigInteger m_rate;
};

template <class Row>
void CheckLevelIds(Report& report, const std::shared_ptr<const Table<Row>>& table, int lastLevel) {
    ExpectCounted(report, table);
    // Taking the last row needs a table that has rows, which CheckColumns tests.
    RulesFor(report, table)
        .Expect(table->varList.back()->id == lastLevel, fmt::format("must end at level {}", lastLevel));
}

template <class Row>
void CheckStages(Report& report, const std::shared_ptr<const Table<Row>>& table, int lastLevel) {
    ExpectCounted(report, table);
    int covered = 0;
    ForEachRow(report, table, [&](const Row& row, const Rules& rules) {
        // After a stage that ends at level 9, the next must begin at 10: 11 would leave a level
        // out, and 9 would cover one twice.
        rules.Expect(row.minLv == covered + 1 && row.maxLv >= row.minLv, "every level must be covered once");
        rules.Expect(row.stageId >= 1 && row.stageId <= kStagePictures, "there are five stage pictures");
        // Stars count from 0 to 4, whereas the pictures above count from 1 to 5.
        rules.Expect(row.stageIndex >= 0 && row.stageIndex < kStars, "there are five stars");
        rules.Diamonds(row.reward);
        covered = row.maxLv;
    });
    // The rows only prove that there are no gaps; this catches a table that stops early or runs
    // too far.
    RulesFor(report, table).Expect(covered == lastLevel, "must end at the last level");
}

void CheckRoomLevels(Report& report) {
    CheckLevelIds(report, Tables().RoomResConfigs, kRoomLevels);
    LevelRules levels(kRoomLevels);
    RisingRate rate;
    int workers = 1;
    ForEachRow(report, Tables().RoomResConfigs, [&](const auto& row, const Rules& rules) {
        levels.Next(rules, row.id, row.level, row.totalEnergy, row.gainEnergyspeedspeed, row.moneyCost);
        // The formulas count hundredths, so a table amount of 12 goes in as 1200. The rate is
        // checked besides the speed because recovery time and workers also shape it.
        rate.Next(rules, RoomRate(rules.Amount(row.totalEnergy) * kHundredths,
                                  rules.Amount(row.gainEnergyspeedspeed) * kHundredths,
                                  static_cast<float>(row.recoverTime), row.workerNumber));
        rules.Expect(row.workerNumber >= workers && row.workerNumber <= kMostWorkers,
                     "workers are 1 to 4 and never fall");
        // Becomes the least that the next level may have.
        workers = row.workerNumber;
    });
    CheckStages(report, Tables().RoomIntervalConfigs, kRoomLevels);
}

}  // namespace

void CheckRooms(Report& report) {
    const GameTables& tables = Tables();
    CheckRoomLevels(report);
    ExpectIds(report, tables.RoomConfigs, 1, kRoomKinds);
    ForEachRow(report, tables.RoomConfigs,
               [&](const auto& row, const Rules& rules) { report.ExpectText(rules.Place(), row.roomName); });

    for (int world = 1; world <= kWorlds; ++world) {
        // World 2 has its rooms from 201 upwards, without gaps up to the number of rooms in a
        // world.
        ExpectIds(report, tables.GroupRoomConfigs, world * kIdsPerWorld + 1, world * kIdsPerWorld + kRoomsPerWorld);
    }
    int lastId = 0;
    ForEachRow(report, tables.GroupRoomConfigs, [&](const auto& row, const Rules& rules) {
        // Strictly rising, so a repeated id fails as well.
        rules.Expect(row.id > std::exchange(lastId, row.id), "rooms are built in file order, so ids must rise");
        rules.Refers(tables.RoomConfigs, row.eRoom);
        rules.Expect(rules.Amount(row.printMultiple) > 0 && rules.Amount(row.costMultiple) > 0,
                     "multiples must be at least 1");
        // Room 201 must be free and 202 must not be; either slip breaks the equality.
        rules.Expect((rules.Amount(row.unLockCost) == 0) == (row.id % kIdsPerWorld == 1),
                     "a world's first room is free, and no other is");
    });

    ForEachRow(report, tables.RoomResearchConfigs, [&](const auto& row, const Rules& rules) {
        rules.Refers(tables.GroupRoomConfigs, row.roomID);
        // Research 305 may belong to room 302, as both give 3 when divided by 100. An id of 300 is
        // refused because k would be 0.
        rules.Expect(row.id / kIdsPerWorld == row.roomID / kIdsPerWorld && row.id % kIdsPerWorld > 0,
                     "the id must be the room's world x 100 + k");
        rules.Expect(row.roomID % kIdsPerWorld > 1, "research cannot block a world's first room");
        rules.Expect(row.needTimes > 0 && row.needDiamond >= 3, "research needs some time and at least 3 diamonds");
        rules.Amount(row.needGolds);
    });
}

void CheckFacilities(Report& report) {
    const GameTables& tables = Tables();
    CheckLevelIds(report, tables.bioLabConfig, kFacilityLevels);
    CheckStages(report, tables.biolabIntervalConfig, kFacilityLevels);
    LevelRules lab(kFacilityLevels);
    RisingRate labRate;
    ForEachRow(report, tables.bioLabConfig, [&](const auto& row, const Rules& rules) {
        lab.Next(rules, row.id, row.level, row.totalGainEnergy, row.gainEnergyspeed, row.cost);
        // Both times are cut to whole seconds before they are added: 2.9 and 1.8 make 3, not 4. A
        // fraction gained in the table may therefore not raise the rate.
        labRate.Next(rules, BioLabRate(rules.Amount(row.totalGainEnergy) * kHundredths,
                                       rules.Amount(row.gainEnergyspeed) * kHundredths,
                                       static_cast<int>(row.KOTime) + static_cast<int>(row.returnTime)));
        rules.Expect(row.KOTime >= 2 && row.returnTime > 0, "a bout lasts at least 2 s, and the walk takes time");
    });

    CheckLevelIds(report, tables.pipeData, kFacilityLevels);
    CheckStages(report, tables.pipeIntervalConfig, kFacilityLevels);
    LevelRules elevator(kFacilityLevels);
    // The trip, and so the rate, depends on the height of the tower.
    std::array<RisingRate, kRoomsPerWorld> elevatorRates;
    // Equal speeds are allowed from level to level; only a fall is an error.
    double moveSpeed = 0;
    ForEachRow(report, tables.pipeData, [&](const auto& row, const Rules& rules) {
        elevator.Next(rules, row.id, row.level, row.totalEnergyAbsorption, row.gainEnergyspeedspeed, row.cost);
        // Each height keeps its own previous rate, at index rooms - 1. A level must pay off at
        // every height, and the message names the one where it does not.
        for (int rooms = 1; rooms <= kRoomsPerWorld; ++rooms) {
            const PipeTrip trip{rooms, kStoreyHeight, row.moveSpeed};
            elevatorRates[rooms - 1].Next(rules,
                                          PipeRate(rules.Amount(row.totalEnergyAbsorption) * kHundredths,
                                                   rules.Amount(row.gainEnergyspeedspeed) * kHundredths, trip),
                                          fmt::format(" with {} rooms", rooms));
        }
        rules.Expect(row.moveSpeed > 0 && row.moveSpeed >= moveSpeed,
                     "the elevator must move, and never slower than before");
        moveSpeed = row.moveSpeed;
    });
}

}  // namespace ringside
