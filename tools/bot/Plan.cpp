/*
 * Chooses the next purchase from the game's prices and rates without buying anything. Rooms,
 * elevator and lab form a chain whose slowest stage limits the income, so a level for that stage
 * is the default choice, and bigger goods compete with it by price per level they are worth.
 * NextPurchase names the target, and IsWorthAnother then decides, level by level, whether to stay
 * at the button. Helpers that call RoomAt index the current tower without a check, so the room
 * must exist.
 */
#include "bot/Plan.h"

#include "club/RoomManager.h"
#include "club/rooms/Room.h"
#include "club/rooms/RoomDataManager.h"
#include "club/staff/EmployeeDataManager.h"
#include "club/tower/RoomGroup.h"
#include "data/tables/ConfisHelper.h"
#include "economy/GameManager.h"
#include "framework/time/TimeUnits.h"
#include "framework/util/Util.h"
#include "ui/main/facility/FacilityLevels.h"

#include <algorithm>
#include <limits>

namespace ringside::Bot {
namespace {

// Stands for the price of something that cannot be bought: it never fits the wallet, and any
// finite price beats it.
constexpr double kNever = std::numeric_limits<double>::infinity();
/// The player saves up for these once they cost no more than so many levels.
constexpr double kLevelsForARoom = 12;
constexpr double kLevelsForALeap = 60;
/// To save trips, a stage is raised this far beyond the slowest other one.
constexpr double kHeadStart = 1.2;
/// How much less another room's level may yield before the player scrolls to the best one.
constexpr double kNearlyAsGood = 0.6;
/// A room is judged by this many levels, so that a leap just ahead counts.
constexpr int kLevelsAhead = 8;

GameManager& Game() {
    return GameManager::Instance();
}

double Amount(const std::string& text) {
    return Util::GetPowByString(text, true, true).ToDouble();
}

const RoomData& RoomAt(int index) {
    return *RoomManager::Instance().CurrGroup()->RoomList()[index]->Data();
}

bool HasEmployee(int owner) {
    return EmployeeDataManager::Instance().HaveEmployee(owner);
}

// All three rates leave skills out, so that they can be compared with each other.
double Rate(Goods stage) {
    const int world = Game().GetCurMatchId();
    if (stage == Goods::LabLevel) return Game().GetBioLabSecondEnergyNoSkill(world).ToDouble();
    if (stage == Goods::ElevatorLevel) return Game().GetPipeSecondEnergyNoSkill(world).ToDouble();
    return RoomManager::Instance().GetOffLineRoomEnergySumWithoutSkill(world).ToDouble();
}

// The room counts only for RoomLevel; for the other stages callers pass 0.
double LevelPrice(Goods stage, int room) {
    if (stage == Goods::RoomLevel)
        return RoomAt(room).RoomLv < RoomDataManager::MaxLv ? RoomAt(room).NextLevelCostGlods.ToDouble() : kNever;
    const FacilityLevels facility = stage == Goods::LabLevel ? FacilityLevels{Game().GetCurBioLabItemData()}
                                                             : FacilityLevels{Game().GetCurPipeItemData()};
    return facility.LevelsLeft() > 0 ? facility.Price(1).ToDouble() : kNever;
}

/// The output that a room's next levels add for their price.
double Yield(int index) {
    const RoomData& room = RoomAt(index);
    const int target = std::min(room.RoomLv + kLevelsAhead, RoomDataManager::MaxLv);
    // A room at its highest level would lead to a division by zero below, and one without an
    // employee gains nothing from levels.
    if (target == room.RoomLv || !HasEmployee(room.SID)) return 0;
    const auto output = [](int level) {
        const auto row = ConfisHelper::GetRoomResData(level);
        return Amount(row->totalEnergy) * row->workerNumber;
    };
    // Example: if the output rises from 1000 at level 20 to 1800 at level 28, the gain is 100 per
    // level. With a multiple of 2 and a next price of 50, the yield is 4.
    const double gain = (output(target) - output(room.RoomLv)) / (target - room.RoomLv);
    return gain * room.Outmultiple.ToDouble() / room.NextLevelCostGlods.ToDouble();
}

int BestRoom() {
    std::vector<double> yields;
    for (int index = 0; index < RoomCount(); ++index) yields.push_back(Yield(index));
    // On a tie the first room wins, so room 0 is chosen when no room yields anything.
    return static_cast<int>(std::ranges::max_element(yields) - yields.begin());
}

Purchase NextLevel() {
    const Goods slowest = Bottleneck();
    const int room = slowest == Goods::RoomLevel ? BestRoom() : 0;
    return {slowest, LevelPrice(slowest, room), room};
}

// Hires come in a fixed order: first room, elevator, lab, then the other rooms upwards. The first
// three carry room 0 and the rest a higher number, which IsStaffed relies on. Needs at least one
// room.
std::optional<Purchase> NextHire() {
    const auto hire = [](Goods goods, EEmployeeType type, int room) {
        return Purchase{goods, EmployeeDataManager::Instance().GetNextEmployeeCost(type).ToDouble(), room};
    };
    const int world = Game().GetCurMatchId();
    if (!HasEmployee(RoomAt(0).SID)) return hire(Goods::RoomHire, EEmployeeType::roomEmployee, 0);
    if (!HasEmployee(GameManager::kPipeOwnerBase + world)) return hire(Goods::ElevatorHire, EEmployeeType::E2, 0);
    if (!HasEmployee(GameManager::kBioLabOwnerBase + world)) return hire(Goods::LabHire, EEmployeeType::E1, 0);
    for (int room = 1; room < RoomCount(); ++room) {
        if (!HasEmployee(RoomAt(room).SID)) return hire(Goods::RoomHire, EEmployeeType::roomEmployee, room);
    }
    return std::nullopt;
}

/// The next room, or the research before it.
std::optional<Purchase> NextStorey() {
    const RoomGroup& tower = *RoomManager::Instance().CurrGroup();
    if (!tower.IsCanBuildRoom()) return std::nullopt;
    const GroupResearchData& research = *tower.Data()->GroupResearchData;
    // Rows count from 0, so the number of rooms standing is the index of the next one: with 4
    // rooms, row 4 prices the fifth.
    if (research.Sid == GroupResearchData::kNone)
        return Purchase{Goods::Room,
                        Amount(ConfisHelper::GetGroupRoomConfigs(tower.GroupId())[RoomCount()]->unLockCost)};
    // While the research runs there is nothing to pay for. In any state other than Start it counts
    // as paid, and the price of 0 lets it win the weighing in NextPurchase.
    if (research.eGroupResearch == EGroupResearch::Research) return std::nullopt;
    const bool isPaid = research.eGroupResearch != EGroupResearch::Start;
    return Purchase{Goods::Research, isPaid ? 0 : Amount(research.Research_Data->needGolds)};
}

std::optional<Purchase> NextTier() {
    // A player goes back to an older world to fill its tower, which a signing would empty.
    const bool isInNewest = Game().GetCurMatchId() == Game().MaxMatchID();
    if (!Game().IsModuleOpen(ModuleOpenConst::replaceBoxer) || !isInNewest) return std::nullopt;
    for (const auto& [id, tier] : Game().GetCurReplaceBoxerDic()) {
        if (!tier->gain) return Purchase{Goods::Tier, Amount(tier->cost)};
    }
    return std::nullopt;
}

std::optional<Purchase> NextWorld() {
    // The check for open worlds must come first, as the line below looks up the world after the
    // newest.
    if (!Game().IsModuleOpen(ModuleOpenConst::changeWorld) || AreAllWorldsOpen()) return std::nullopt;
    return Purchase{Goods::World, Amount(Game().GetMatchItemDataById(Game().MaxMatchID() + 1)->condition)};
}

}  // namespace

std::optional<Purchase> NextPurchase() {
    // The early game is scripted by the modules: a first room, then nothing until levels open,
    // then levels for room 0 until hiring opens, then the three basic hires.
    if (RoomCount() == 0) return NextStorey();
    if (!Game().IsModuleOpen(ModuleOpenConst::roomLvlUpModule)) return std::nullopt;
    if (!Game().IsModuleOpen(ModuleOpenConst::employModule))
        return Purchase{Goods::RoomLevel, LevelPrice(Goods::RoomLevel, 0)};
    if (!IsStaffed()) return NextHire();

    Purchase best = NextLevel();
    double leastBurden = best.price;
    const auto weigh = [&](const std::optional<Purchase>& purchase, double levels) {
        // Example: a level costs 100. A room at 900 weighs 900 / 12 = 75 and takes the lead; a
        // tier at 4800 weighs 4800 / 60 = 80 and does not replace it.
        if (!purchase || purchase->price / levels >= leastBurden) return;
        best = *purchase;
        leastBurden = purchase->price / levels;
    };
    const auto hire = NextHire();
    if (hire && hire->price < Money()) return hire;
    // A new storey is considered only once every standing room has its employee.
    weigh(hire ? hire : NextStorey(), kLevelsForARoom);
    weigh(NextTier(), kLevelsForALeap);
    weigh(NextWorld(), kLevelsForALeap);
    // What can be had at once need not wait for the levels.
    if (const auto world = NextWorld(); world && world->price < Money()) return world;
    if (const auto tier = NextTier(); tier && tier->price < Money()) return tier;
    // This may cost more than the wallet holds. The player then buys nothing else and waits, which
    // is how it saves up.
    return best;
}

bool IsWorthAnother(const Purchase& level) {
    // Also ends the series at the highest level, where the price is infinite, so the division
    // below has a finite divisor.
    if (LevelPrice(level.goods, level.room) >= Money()) return false;
    // Before hiring opens, levels are all there is to buy; afterwards an unstaffed club keeps its
    // money for the hire.
    if (!IsStaffed()) return !Game().IsModuleOpen(ModuleOpenConst::employModule);
    if (level.goods == Goods::RoomLevel && Yield(level.room) < kNearlyAsGood * Yield(BestRoom())) return false;
    // A full wallet goes further before it turns to the other stages.
    const double spare = Money() / LevelPrice(level.goods, level.room) / kLevelsForALeap;
    return Rate(level.goods) <= Rate(NextLevel().goods) * std::max(kHeadStart, std::sqrt(spare));
}

Goods Bottleneck() {
    // Equal rates go to the first in the list: rooms, then elevator, then lab.
    return std::ranges::min({Goods::RoomLevel, Goods::ElevatorLevel, Goods::LabLevel}, {}, Rate);
}

bool CanBuyAnything() {
    double cheapest = std::min(LevelPrice(Goods::LabLevel, 0), LevelPrice(Goods::ElevatorLevel, 0));
    // Before this module opens, elevator and lab levels do not count as something to buy, however
    // cheap.
    if (!Game().IsModuleOpen(ModuleOpenConst::biolabAndBoxerModule)) cheapest = kNever;
    for (int room = 0; room < RoomCount(); ++room) cheapest = std::min(cheapest, LevelPrice(Goods::RoomLevel, room));
    return cheapest <= Money();
}

bool CanAffordFullTower(int world) {
    return Income() * kSecondsPerDay > Amount(ConfisHelper::GetGroupRoomConfigs(world).back()->unLockCost);
}

double Money() {
    return Game().GetCurMoney().ToDouble();
}

double Income() {
    const int world = Game().GetCurMatchId();
    return Game().GetSecondMoneyNoSkill(world).ToDouble() * Game().WorldMu(world);
}

bool IsStaffed() {
    if (RoomCount() == 0) return false;
    const auto hire = NextHire();
    // A pending hire for a room above the first does not matter here, because NextHire offers it
    // only after the three basic ones.
    return !hire || hire->room > 0;
}

int RoomCount() {
    return RoomManager::Instance().CurrGroupRoomCount();
}

bool AreAllWorldsOpen() {
    return Game().OpenWorlds().size() == Game().GetMatchDic().size();
}

}  // namespace ringside::Bot
