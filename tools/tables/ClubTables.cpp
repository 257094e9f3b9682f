/*
 * Computes the game's club tables from the balancing curves and writes them as JSON. The level
 * tables for rooms, lab and elevator climb a ladder of wanted outputs and work back to the speed
 * that reaches each output despite the time spent idle. The stage tables cut those levels into
 * ranges with rewards, and the others price rooms, research and hires. Each builder only reads the
 * curves and returns a table of its own, so they do not depend on each other's order; what links
 * tables is the way their ids are formed.
 */
#include <algorithm>
#include <cmath>

#include "Ladder.h"
#include "TableFile.h"
#include "Tables.h"

namespace ringside {
namespace {

constexpr int kRoomKinds = 6;
// Must stay above the number of hires of a kind, or the ids of one kind would run into those of
// the next.
constexpr int kIdsPerEmployeeKind = 1000;
constexpr int kMostHires = 101;

/// Keeps a column of whole amounts rising even while they are so small that rounding would repeat one.
class Rising {
public:
    /// Four digits leave room for the small multiples that must stay exact, such as capacity to speed.
    double Next(double wanted) {
        // The unit is the place of the fourth digit, but at least 1: 123456 has a unit of 100 and
        // becomes 123500, while 1234.5 is rounded to a whole number. If that does not exceed the
        // last amount, the result is the last amount plus 1, so 0.2 and 0.3 become 1 and 2.
        const double unit = std::pow(10, std::max(0.0, std::floor(std::log10(wanted)) - 3));
        return m_last = std::max(std::round(wanted / unit) * unit, m_last + 1);
    }

private:
    // Carries over from row to row, so each column needs its own object and its rows in ascending
    // order.
    double m_last = 0;
};

/// The last level has nothing left to buy.
std::string NextLevelPrice(const std::vector<Rung>& ladder, const Rung& rung, double price) {
    return rung.level == ladder.back().level ? "0" : Price(price);
}

TableFile RoomLevels(const Curves& curves) {
    const auto ladder = Ladder(curves, "room");
    const double first = ladder.front().output;
    const int work = curves.Whole("room.workSeconds");
    const double rest = curves.Number("room.restSeconds");

    TableFile table;
    Rising speeds;
    for (const Rung& rung : ladder) {
        // The share of one worker, raised to make up for the rest. An output of 100 from 2 workers
        // who work 30 seconds and rest 10 needs 50 * 40 / 30 = 66.7, which becomes 67.
        const double speed = speeds.Next(rung.output / rung.workers * (work + rest) / work);
        const double growth = rung.output / first;
        // At the first level growth is 1 and its logarithm 0, so the plain level price remains.
        // Every tenfold growth then brings the steepness in once more: with a steepness of 2,
        // growth of 100 costs 100 * 2 * 2 = 400 times as much.
        const double price =
            LevelPrice(curves, first) * growth * std::pow(curves.Number("room.steepness"), std::log10(growth));
        table.Add({{"id", rung.level},
                   {"level", rung.level},
                   {"moneyCost", NextLevelPrice(ladder, rung, price)},
                   {"workerNumber", rung.workers},
                   {"recoverTime", rest},
                   {"gainEnergyspeedspeed", Amount(speed)},
                   {"totalEnergy", Amount(speed * work)}});
    }
    return table;
}

TableFile LabLevels(const Curves& curves) {
    const auto ladder = Ladder(curves, "lab");
    const int charge = curves.Whole("lab.chargeSeconds");
    const double bout = curves.Number("lab.boutSeconds");
    const double walk = curves.Number("lab.walkSeconds");

    TableFile table;
    Rising speeds;
    for (const Rung& rung : ladder) {
        // Energy flows only during the charge, so the speed covers the bout and the walk too: 10
        // seconds of charge with 5 and 5 of the others need twice the output. The total below uses
        // the rounded speed, so that filling it takes exactly the charge time.
        const double speed = speeds.Next(rung.output * (charge + bout + walk) / charge);
        table.Add({{"id", rung.level},
                   {"level", rung.level},
                   {"totalGainEnergy", Amount(speed * charge)},
                   {"gainEnergyspeed", Amount(speed)},
                   {"KOTime", bout},
                   {"returnTime", walk},
                   // Any other count makes the level-up window's preview lower than the real rate.
                   {"heavyTimes", 0},
                   {"cost", NextLevelPrice(ladder, rung, LevelPrice(curves, rung.output))}});
    }
    return table;
}

TableFile ElevatorLevels(const Curves& curves) {
    const auto ladder = Ladder(curves, "elevator");
    const int load = curves.Whole("elevator.loadSeconds");
    const Curve moveSpeed = curves.CurveOf("elevator.speed");

    TableFile table;
    Rising speeds;
    for (const Rung& rung : ladder) {
        // All energy of a trip is taken up while loading: with 12 seconds a trip and 3 of loading,
        // the speed is 4 times the output.
        const double speed = speeds.Next(rung.output * curves.Number("elevator.tripSeconds") / load);
        table.Add({{"id", rung.level},
                   {"level", rung.level},
                   {"totalEnergyAbsorption", Amount(speed * load)},
                   {"gainEnergyspeedspeed", Amount(speed)},
                   {"moveSpeed", moveSpeed.At(rung.level)},
                   {"cost", NextLevelPrice(ladder, rung, LevelPrice(curves, rung.output))}});
    }
    return table;
}

TableFile Stages(const Curves& curves, const std::string& section) {
    const int stars = curves.Whole("levels.stars");
    const Curve diamonds = curves.CurveOf(section + ".diamonds");
    // Each number is the first level of the next stage, so the list must ascend. The level after
    // the last one closes the final stage: 10 and 25 with 50 levels give 1 to 9, 10 to 24 and 25
    // to 50.
    auto ends = curves.List(section + ".stages");
    ends.push_back(curves.Number(section + ".levels") + 1);

    TableFile table;
    int stage = 0;
    int minLv = 1;
    for (const double end : ends) {
        // Stages count from 0 here but ids from 1. With 3 stars, stage 4 gets stageId 4 / 3 + 1 =
        // 2 and stageIndex 4 % 3 = 1.
        table.Add({{"id", stage + 1},
                   {"minLv", minLv},
                   {"maxLv", static_cast<int>(end) - 1},
                   {"stageId", stage / stars + 1},
                   {"stageIndex", stage % stars},
                   {"reward", static_cast<int>(std::lround(diamonds.At(stage)))}});
        minLv = static_cast<int>(end);
        ++stage;
    }
    return table;
}

TableFile Towers(const Curves& curves) {
    TableFile table;
    // There are as many worlds as prices for them, so a further price adds a world here and in the
    // research table.
    for (int world = 1; world <= curves.Count("worlds.price"); ++world) {
        for (int room = 1; room <= curves.Whole("tower.rooms"); ++room) {
            // The kind wraps around after six: in world 2, room 1 is of kind 2 and room 6 of kind
            // (5 + 1) % 6 + 1 = 1.
            table.Add({{"id", world * kIdsPerWorld + room},
                       // Each world starts with another kind, and furnishes its rooms in its own style.
                       {"eRoom", (room - 1 + world - 1) % kRoomKinds + 1},
                       {"RoomLv", world},
                       {"printMultiple", Amount(RoomOutputFactor(curves, world, room))},
                       {"costMultiple", Price(RoomCostFactor(curves, world, room))},
                       {"unLockCost", Price(RoomPrice(curves, world, room))}});
        }
    }
    return table;
}

TableFile Research(const Curves& curves) {
    TableFile table;
    for (int world = 1; world <= curves.Count("worlds.price"); ++world) {
        for (int n = 1; n <= curves.Count("research.rooms"); ++n) {
            // The list names the rooms that need research, so n numbers the entry and room the
            // place in the tower. The roomID is formed like the id in Towers and has to match a
            // row there.
            const int room = curves.Whole("research.rooms", n);
            table.Add({{"id", world * kIdsPerWorld + n},
                       {"roomID", world * kIdsPerWorld + room},
                       {"modeAsset", "GroupResearch"},
                       {"needTimes", curves.Whole("research.seconds", n)},
                       {"needGolds", Price(ResearchPrice(curves, world, room))},
                       {"needDiamond", curves.Whole("research.diamonds", n)}});
        }
    }
    return table;
}

TableFile Hires(const Curves& curves) {
    TableFile table;
    int kind = 0;
    // The order fixes the ids: the lab starts at 1001, the elevator at 2001 and the rooms at 3001.
    // Swapping names would give their prices to another kind.
    for (const char* name : {"hires.lab", "hires.elevator", "hires.room"}) {
        ++kind;
        const Curve price = curves.CurveOf(name);
        for (int n = 1; n <= kMostHires; ++n)
            table.Add({{"id", kind * kIdsPerEmployeeKind + n}, {"needGolds", Price(price.At(n))}});
    }
    return table;
}

}  // namespace

// The folder is joined to the names as it is, so it has to end with a separator.
void WriteClubTables(const Curves& curves, const std::string& tableFolder) {
    RoomLevels(curves).Write(tableFolder + "std_modelData.json");
    LabLevels(curves).Write(tableFolder + "std_bioLab.json");
    ElevatorLevels(curves).Write(tableFolder + "std_pipe.json");
    Stages(curves, "room").Write(tableFolder + "std_roomInterval.json");
    Stages(curves, "lab").Write(tableFolder + "std_bioLabInterval.json");
    Stages(curves, "elevator").Write(tableFolder + "std_pipeInterval.json");
    Towers(curves).Write(tableFolder + "std_groupRoom.json");
    Research(curves).Write(tableFolder + "std_roomResearch.json");
    Hires(curves).Write(tableFolder + "std_employeeCost.json");
}

}  // namespace ringside
