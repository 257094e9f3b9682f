#include "scenario/Openings.h"

#include "club/RoomManager.h"
#include "club/tower/RoomGroup.h"
#include "economy/GameManager.h"
#include "economy/boxers/BoxerManager.h"
#include "engine/render/Drawing.h"
#include "scenario/Scenario.h"
#include "scenario/SetUp.h"
#include "scenario/Sight.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace ringside::Openings {
namespace {

constexpr std::string_view kWindowButtons[] = {
    "signInBtn#btn",     "Backpack#btn",          "boostBtn#btn",       "matchBtn#btn",     "Bosschallenge#btn",
    "luckyWheelBtn#btn", "surperEmployeeBtn#btn", "buyMoneyBtn#btn",    "wenhao#btn",       "DrawSuperCash#btn",
    "HeadIcon#btn",      "BtnOpenRoomLv#btn",     "btnOnceLv#btn",      "bg#btn",           "levelBg#btn",
    "effientBg#btn",     "energyDeviceBg#btn",    "getEmployeeBtn#btn", "pipeEmployee#btn", "cashhead#btn",
    "moneyhead#btn",     "btnAddEmploye",
};

constexpr std::string_view kCloseButtons[] = {"closeBtn#btn",    "btnClose#btn",    "closebtn#btn",
                                              "CloseButton#btn", "ColseButton#btn", "closeListBtn#btn"};

/// A boxer whose bouts have earned the next level.
void ReadyToLevel() {
    BoxerManager::Instance().AddCurrBoxerExp(BigInteger::Pow(10, 40));
}

/// A boxer of ten levels, who lets the next one sign.
void BoxerOfTenLevels() {
    for (int level = 1; level < 10; ++level) {
        ReadyToLevel();
        BoxerManager::Instance().LevelUpCurrBoxer();
    }
    BoxerManager::Instance().CheckBoxerLockState();
}

/// A world whose boxers have all been signed has nobody left to sign; its last is put back among those to come, and
/// the one before is in the ring again, as in a game a little younger. Then, as always, ten levels let the next sign.
void ABoxerToSign() {
    BoxerManager& boxers = BoxerManager::Instance();
    const int world = GameManager::Instance().GetCurMatchId();
    const std::vector<BoxerManager::Person> line = boxers.GetBoxersByWorldID(world);
    if (line.size() > 1 && boxers.currBoxer() == line.back()) {
        BoxerPersonData& last = *line.back();
        last.boxerState = EBoxerState::Lock;
        last.Level = 1;
        last.IsMaxLevel = false;
        last.isCanLv = false;
        last.CurExp = 0;
        last.RefreshLvConfig();
        line[line.size() - 2]->boxerState = EBoxerState::Active;
        boxers.EnterWorld(world);
    }
    BoxerOfTenLevels();
}

/// A club that has signed its world's last tier signs nothing more; it is put back to the tier before, as in a
/// game a little younger, so that the next tier can be signed again.
void ATierToSign() {
    const auto signedTier = GameManager::Instance().GetCurReplaceBoxer();
    if (signedTier && !GameManager::Instance().GetReplaceBoxerItemById(signedTier->id + 1)) signedTier->gain = false;
}

/// Enough draws that most of those whom thirty rooms unlock have come.
void ACrew() {
    SetUp::DrawCrew(12);
}

/// A start whose draw after those deals its eight cards to eight employees, the most that a draw can show.
constexpr std::uint64_t kEightCards = 10;

/// Too few diamonds for a draw.
void SpentDiamonds() {
    GameManager::Instance().ReductStone(GameManager::Instance().GetStone());
}

// The features that the guides open on the way.
constexpr std::string_view kWorldsOpen = R"(send "Logic_SendModuleOpen" 8)";
constexpr std::string_view kRosterOpen = R"(send "Logic_SendModuleOpen" 9)";
constexpr std::string_view kLevelsOpen = R"(send "Logic_SendModuleOpen" 17)";
constexpr std::string_view kWheelOpen = R"(send "Logic_SendModuleOpen" 20)";
constexpr std::string_view kCrewOpen = R"(send "Logic_SendModuleOpen" 22)";
/// Enough for any purchase, as play earns between two of them.
constexpr std::string_view kSomeDiamonds = "give diamonds 1000";
constexpr std::string_view kAway = "away 4h";
constexpr double kAwaySeconds = 4 * 3600;
constexpr std::string_view kSettle = "wait 1";

constexpr FirstOpening kFirstOpenings[] = {
    // The bar at the bottom and the counters at the top.
    {"ClubSummary", 1, {}, R"(tap "signInBtn#btn")"},
    {"BoostPanel", 1, {}, R"(tap "Backpack#btn")"},
    {"TipsPanel", 1, {kSomeDiamonds, R"(tap "Backpack#btn")", kSettle}, R"(tap "BoostByMoneyItem/stoneBg#btn")"},
    {"WatchAds", 1, {}, R"(tap "boostBtn#btn")"},
    {"Advertisement", 1, {R"(tap "boostBtn#btn")", kSettle}, R"(tap "WatchAds/gainBtn#btn")"},
    {"WorldMap", 1, {kWorldsOpen}, R"(tap "matchBtn#btn")"},
    {"WorldMap", 5, {kWorldsOpen}, R"(tap "matchBtn#btn")"},
    {"BoostOverViewPanel", 1, {"give speed-up 600"}, R"(tap "wenhao#btn")"},
    {"DrawSuperCashPanel", 1, {}, R"(tap "DrawSuperCash#btn")"},
    // The boxer at the top left, and the tiers beside the lab.
    {"ReplaceBoxerPanel", 1, {kRosterOpen}, R"(tap "HeadIcon#btn")"},
    {"BoxerPersonLvUI", 1, {kLevelsOpen}, R"(tap "LevelUp#btn")", ReadyToLevel},
    {"ReplaceBoxerEffect",
     1,
     {kRosterOpen, R"(tap "HeadIcon#btn")", kSettle, R"(tap "rightBtn#btn")"},
     R"(tap "ReplaceBoxerPanel/signBtn#btn")",
     ABoxerToSign},
    {"ChangeBoxerPanel", 1, {kRosterOpen}, R"(tap "MessagePanel/bg#btn")"},
    {"ChangeBoxerPanel", 5, {kRosterOpen}, R"(tap "MessagePanel/bg#btn")"},
    {"ChangeBaseEffect",
     1,
     {kRosterOpen, "give money 1e30", R"(tap "MessagePanel/bg#btn")", kSettle},
     R"(tap "ChangeBoxerPanel/signBtn#btn")",
     ATierToSign},
    // The lab, the elevator and the rooms; a tap on an employee in the tower sends the request.
    {"BioLabPanel", 1, {}, R"(tap "rightPoint#go/bg#btn")"},
    {"EnergyDevicePanel", 1, {}, R"(tap "effientBg#btn")"},
    {"EmployeeBagUI", 1, {}, R"(send "Logic_RequestOpenEmployeeBagUI" 101)"},
    {"RoomLvUI", 1, {}, R"(tap "BtnOpenRoomLv#btn")"},
    // The wheel and the crew of stars; the guide's step that follows the first draw.
    {"LuckyWheel", 1, {kWheelOpen}, R"(tap "luckyWheelBtn#btn")"},
    {"SuperEmployeePanel", 1, {kCrewOpen}, R"(tap "surperEmployeeBtn#btn")"},
    {"DrawCard",
     1,
     {kCrewOpen, kSomeDiamonds, R"(tap "surperEmployeeBtn#btn")", kSettle},
     R"(tap "getSuperEmployee#btn")"},
    {"SuperCashPanel",
     1,
     {kCrewOpen, R"(tap "surperEmployeeBtn#btn")", kSettle},
     R"(tap "getSuperEmployee#btn")",
     SpentDiamonds},
    {"DrawCardGuide", 1, {}, R"(send "AddSuperEmloyee")"},
    // A crew of many: the column of heads over the lab, a long roster, and a draw of eight cards to as many.
    {"SuperEmployeeItem", 5, {kCrewOpen}, "give crew 12"},
    {"SuperEmployeePanel", 5, {kCrewOpen}, R"(tap "surperEmployeeBtn#btn")", ACrew},
    {"DrawCard",
     5,
     {kCrewOpen, kSomeDiamonds, R"(tap "surperEmployeeBtn#btn")", kSettle},
     R"(tap "getSuperEmployee#btn")",
     ACrew,
     kEightCards},
    // What a return after an absence offers.
    {"OffLinePanel", 1, {}, kAway},
    {"OffLinePanel", 5, {}, kAway},
    {"SuperEmployMainPanel", 1, {kAway, kSettle}, R"(tap "OffLinePanel/Skip#btn")"},
};

}  // namespace

std::span<const FirstOpening> FirstOpenings() {
    return kFirstOpenings;
}

std::span<const std::string_view> WindowButtons() {
    return kWindowButtons;
}

void SetUpHeavyScene(Playthrough& game, int world) {
    if (!game.IsRunning()) Play(game, "start playing");
    Play(game, "give tutorial");
    if (world > 1) Play(game, fmt::format("give world {}\nwait 5", world));
    Play(game, fmt::format("give rooms {}", kHeavyRooms - RoomManager::Instance().CurrGroup()->RoomCount()));
    for (int room = world * 100 + 1; room <= world * 100 + kHeavyRooms; ++room) {
        Play(game, fmt::format("give room {0} 400\ngive employee {0}", room));
    }
    Play(game, fmt::format("give employee {}\ngive employee {}\ngive energy 1e9\nwait 30", 1000 + world, 2000 + world));
}

void Play(Playthrough& game, const std::string& lines) {
    std::istringstream stream{lines};
    PlayScenario(game, stream, "openings");
}

void PlayComposed(Playthrough& game, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * Time::kStepsPerSecond); ++frame) {
        game.Step();
        ComposeFrame();
    }
}

void PrepareOpening(Playthrough& game, const FirstOpening& opening) {
    Play(game, "drag 540 900 0 800 1");
    if (opening.prepare) opening.prepare();
    for (const std::string_view line : opening.before) Play(game, std::string{line});
}

std::function<void()> ReadyToOpen(Playthrough& game, std::string_view opens) {
    constexpr std::string_view kTap = R"(tap ")";
    if (opens == kAway) {
        Runtime::Current().SetFocus(false);
        game.Clock().Advance(kAwaySeconds);
        return [&game] {
            Runtime::Current().SetFocus(true);
            game.Step();
        };
    }
    if (!opens.starts_with(kTap)) return [&game, opens] { Play(game, std::string{opens}); };
    const std::string selector{opens.substr(kTap.size(), opens.size() - kTap.size() - 1)};
    std::optional<Vector2> point;
    for (const Node* node : Sight::FindAll(selector)) {
        if ((point = Sight::TapPoint(*node))) break;
    }
    if (!point) throw PlayFailure(fmt::format("\"{}\" cannot be tapped", selector));
    return [&game, point] { game.TapAt(*point); };
}

void CloseWindows(Playthrough& game, int windows) {
    const auto closes = [&](std::string_view close) { return game.TryTap(close); };
    for (int closed = 0; closed < windows; ++closed) {
        if (closed > 0) PlayComposed(game, 1);
        if (!std::ranges::any_of(kCloseButtons, closes)) game.Press(KeyCode::Escape);
    }
}

}  // namespace ringside::Openings
