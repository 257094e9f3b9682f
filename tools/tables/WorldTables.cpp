/*
 * Writes the tables of worlds, tiers, boxers, goals and super skills from the curves, and fills
 * prices into a template of the worlds. The tables are tied together by ids composed of world,
 * boxer, tier and level with fixed factors. The length of "worlds.price" sets how many worlds the
 * loops cover, so the other lists by world must be at least as long.
 */
#include <fmt/core.h>
#include <cmath>
#include <stdexcept>

#include "Ladder.h"
#include "TableFile.h"
#include "Tables.h"

namespace ringside {
namespace {

// Boxer 102 at level 5 gets 102005; a level 1001 would take the id of the next boxer's level 1.
constexpr int kLevelIdsPerBoxer = 1000;
constexpr int kLevelIdsPerSkill = 100;
// The three kinds of goal share one table, and these starts keep their ids apart. World goals add
// world x 100 + tier - 1, so tier 2 of world 2 is 3201.
constexpr int kRoomGoals = 1000;
constexpr int kResearchGoals = 2000;
constexpr int kWorldGoals = 3000;
// These are the numbers of entries such as "superSkills.1" in the curves, so renumbering those
// entries means changing them here.
constexpr int kOfflineHoursSkill = 1;
constexpr int kCooldownSkill = 4;
constexpr int kAdvertisementMinutesSkill = 20;

int WorldCount(const Curves& curves) {
    return curves.Count("worlds.price");
}
int Scaled(double value, int factor) {
    // Truncation would lose a unit: 1.15 * 100 comes out slightly under 115 in floating point and
    // would become 114.
    return static_cast<int>(std::lround(value * factor));
}

double TierPrice(const Curves& curves, int world, int tier) {
    return curves.Nth(fmt::format("tiers.world{}", world), tier);
}

/// The hand-written worlds, with each one's price filled in.
std::string PricedWorlds(const Curves& curves, const std::string& path) {
    constexpr std::string_view kBlank = "$price";
    std::string text = ReadFile(path);
    for (const double price : curves.List("worlds.price")) {
        // Earlier blanks are already replaced, so the first one left belongs to the price at hand.
        // The worlds in the template must therefore stand in the order of "worlds.price".
        const auto blank = text.find(kBlank);
        if (blank == text.npos) throw std::runtime_error(path + ": has fewer worlds than there are prices");
        text.replace(blank, kBlank.size(), Price(price));
    }
    return text;
}

TableFile Purses(const Curves& curves) {
    TableFile table;
    for (int world = 1; world <= WorldCount(curves); ++world) {
        // The curves file takes '#' as the start of a comment, so the colour is listed without it
        // and gets it here.
        table.Add({{"id", world},
                   {"tomoney", curves.Whole("worlds.purse", world)},
                   {"wroldColor", "#" + curves.Words("worlds.colour").at(world - 1)}});
    }
    return table;
}

TableFile Tiers(const Curves& curves) {
    TableFile table;
    for (int world = 1; world <= WorldCount(curves); ++world) {
        for (int tier = 1; tier <= curves.Count("tiers.factor"); ++tier) {
            // The boxerId is composed as in WriteBoxers, so tier n refers to the world's boxer n.
            table.Add({{"matchId", world},
                       {"id", tier},
                       {"boxerId", world * kIdsPerWorld + tier},
                       {"mu", curves.Nth("tiers.factor", tier)},
                       {"cost", Price(TierPrice(curves, world, tier))},
                       {"surperMoney", curves.Whole("tiers.diamonds", tier)}});
        }
    }
    return table;
}

void WriteBoxers(const Curves& curves, const std::string& tableFolder) {
    const int maxLv = curves.Whole("boxers.levels");
    TableFile persons;
    TableFile levels;
    for (int world = 1; world <= WorldCount(curves); ++world) {
        const Curve experience = curves.CurveOf(fmt::format("boxers.world{}", world));
        for (int n = 1; n <= curves.Count("boxers.factor"); ++n) {
            const int id = world * kIdsPerWorld + n;
            persons.Add({{"id", id},
                         {"unLockId", n == 1 ? -1 : id - 1},
                         {"infoId", id},
                         {"multiple", Scaled(curves.Nth("boxers.factor", n), 100)},
                         {"addMultiple", Scaled(curves.Nth("boxers.perLevel", n), 10000)},
                         {"maxLv", maxLv}});
            for (int level = 1; level <= maxLv; ++level) {
                // A world's boxers share one curve, each taking up where the one before stopped:
                // with 50 levels, level 1 of boxer 2 is read at 51.
                const double needed = experience.At((n - 1) * maxLv + level);
                levels.Add({{"id", id * kLevelIdsPerBoxer + level},
                            {"MaxExp", Price(needed)},
                            {"RewardGolds", Price(needed * curves.Number("boxers.reward"))}});
            }
        }
    }
    persons.Write(tableFolder + "std_boxerPerson.json");
    levels.Write(tableFolder + "std_boxerPersonLevle.json");
}

/// What to do after reaching a number of rooms in the first world.
std::string GoalAfterRooms(const Curves& curves, int rooms) {
    if (rooms == 0) return "Build your first room";
    if (rooms == curves.Whole("tower.rooms")) return "Level up every room";
    const double worldPrice = curves.Nth("worlds.price", 2);
    // The price of the latest room decides, so the hint returns to building once rooms cost as
    // much as world 2. With a limit of 5 rooms and a world at 1000, a fifth room at 800 points to
    // the world, and a sixth at 1500 to room 7.
    if (rooms >= curves.Whole("goals.worldButtonRooms") && RoomPrice(curves, 1, rooms) < worldPrice)
        return "Unlock world 2";
    return fmt::format("Build room {}", rooms + 1);
}

/// The cheaper of the world's next tier and the next world.
std::string GoalAfterTier(const Curves& curves, int world, int tier) {
    const bool hasTier = tier < curves.Count("tiers.factor");
    const bool hasWorld = world < WorldCount(curves);
    // The order of the tests keeps Nth within its lists: the next world and the next tier are
    // priced after it is known that they exist.
    if (hasWorld && (!hasTier || curves.Nth("worlds.price", world + 1) < TierPrice(curves, world, tier + 1))) {
        const int rooms = curves.Whole("goals.worldButtonRooms");
        // In world 1 a tier cheaper than the required room may be reached before that room, so the
        // goal then names the rooms instead of the world.
        const bool lacksButton = world == 1 && TierPrice(curves, world, tier) < RoomPrice(curves, world, rooms);
        return lacksButton ? fmt::format("Build {} rooms", rooms) : "Unlock the next world";
    }
    // The strip shows two short lines: keep the number with its words.
    return hasTier ? fmt::format("Sign a tier {} boxer", tier + 1) : "Finish every tower";
}

/// The dearest row that the player has reached names the next goal and sets the sponsor's least offer.
TableFile Goals(const Curves& curves) {
    TableFile table;
    const auto add = [&](int id, double cost, const std::string& goal) {
        table.Add({{"id", id},
                   {"cost", Amount(cost)},
                   {"minState", curves.Whole("goals.draw", 1)},
                   {"maxState", curves.Whole("goals.draw", 2)},
                   {"des", goal}});
    };
    const double share = curves.Number("goals.share");
    const double least = curves.Number("goals.least");

    for (int rooms = 0; rooms <= curves.Whole("tower.rooms"); ++rooms) {
        // Room 1 is free, so adding the count keeps its row dearer than the row for no rooms. At 0
        // the price is left out, because RoomPrice returns zero for room 1 alone.
        add(kRoomGoals + rooms, least + rooms + (rooms ? RoomPrice(curves, 1, rooms) * share : 0),
            GoalAfterRooms(curves, rooms));
    }
    for (int n = 1; n <= curves.Count("research.rooms"); ++n) {
        const int room = curves.Whole("research.rooms", n);
        add(kResearchGoals + n, ResearchPrice(curves, 1, room) * share, GoalAfterRooms(curves, room - 1));
    }
    for (int world = 1; world <= WorldCount(curves); ++world) {
        double spent = curves.Nth("worlds.price", world);
        for (int tier = 1; tier <= curves.Count("tiers.factor"); ++tier) {
            // Costs add up through a world: a world price of 1000, tiers of 100 and 300 and a
            // share of 0.1 give rows at 110 and 140.
            spent += TierPrice(curves, world, tier);
            add(kWorldGoals + world * kIdsPerWorld + tier - 1, spent * share, GoalAfterTier(curves, world, tier));
        }
    }
    return table;
}

/// The roster writes it straight after what the skill does now, so it stands in brackets of its own.
std::string NextSkillLevelText(int skill) {
    // The {0} is not filled in here; it passes into the table as plain text.
    switch (skill) {
        case kOfflineHoursSkill: return "(next level: {0} h)";
        case kCooldownSkill: return "(next level: -{0}%)";
        case kAdvertisementMinutesSkill: return "(next level: {0} min)";
        default: return "(next level: +{0}%)";
    }
}

TableFile SuperSkillLevels(const Curves& curves) {
    const int maxLv = curves.Whole("superSkills.levels");
    TableFile table;
    // The numbers must run from 1 without a gap, since the first missing one ends the loop.
    for (int skill = 1; curves.Has(fmt::format("superSkills.{}", skill)); ++skill) {
        const std::string name = fmt::format("superSkills.{}", skill);
        for (int level = 1; level <= maxLv; ++level) {
            // The list holds the value at level 1 and the step per level: 0.5 and 0.1 make 0.7 at
            // level 3, written as 70.
            table.Add({{"id", skill * kLevelIdsPerSkill + level},
                       {"GuideType", Scaled(curves.Nth(name, 1) + curves.Nth(name, 2) * (level - 1), 100)},
                       {"Des", level == maxLv ? "(top level reached)" : NextSkillLevelText(skill)}});
        }
    }
    return table;
}

}  // namespace

void WriteWorldTables(const Curves& curves, const std::string& balanceFolder, const std::string& tableFolder) {
    WriteFile(tableFolder + "std_match.json", PricedWorlds(curves, balanceFolder + "Worlds.json"));
    Purses(curves).Write(tableFolder + "std_world.json");
    Tiers(curves).Write(tableFolder + "std_replaceBoxer.json");
    WriteBoxers(curves, tableFolder);
    Goals(curves).Write(tableFolder + "std_gameProgress.json");
    SuperSkillLevels(curves).Write(tableFolder + "std_SuperEmployeeSkillLevel.json");
}

}  // namespace ringside
