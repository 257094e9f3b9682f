#include "bot/Diary.h"

#include "bot/Plan.h"
#include "economy/GameManager.h"
#include "economy/boxers/BoxerManager.h"
#include "framework/time/TimeUnits.h"

#include <fmt/core.h>

#include <cstdio>

namespace ringside::Bot {
namespace {

constexpr double kHundredths = 100;
/// Beyond the first world, only every so many rooms are noted.
constexpr int kRoomsPerNote = 5;

double Today(const Playthrough& game) {
    return static_cast<double>(game.Clock().LocalMilliseconds()) / kMillisecondsPerSecond / kSecondsPerDay;
}

}  // namespace

Diary::Diary(const Playthrough& game) : m_game(game), m_firstDay(Today(game)) {}

void Diary::Watch() {
    const GameManager& game = GameManager::Instance();
    const int world = game.GetCurMatchId();
    const auto& boxer = *BoxerManager::Instance().currBoxer();
    const bool hasLevels = game.IsModuleOpen(ModuleOpenConst::roomLvlUpModule);
    if (hasLevels) Note("first bout on the club's own energy");
    if (IsStaffed()) Note("staffed");
    if (world > 1) Note(fmt::format("world {}", world));
    if (RoomCount() > 0 && (game.MaxMatchID() == 1 || RoomCount() % kRoomsPerNote == 0))
        Note(fmt::format("room {} of world {}", RoomCount(), world));
    if (boxer.unLockBoxer) Note(fmt::format("boxer {}", boxer.SID));
    WatchTiers(world);

    const double now = m_game.PlayTime();
    if (!hasLevels || now > kSecondsPerHour || CanBuyAnything()) m_lastAffordable = now;
    m_longestWait = std::max(m_longestWait, now - m_lastAffordable);
}

void Diary::WatchTiers(int world) {
    const std::pair tier{world, GameManager::Instance().GetReplaceBoxerItemByWorldId(world) + 1};
    const auto name = [&] { return fmt::format("tier {} of world {}", tier.second, world); };
    if (tier != m_tier) m_incomeToRegain = world == m_tier.first ? m_income : 0;
    m_tier = tier;
    m_income = Income();
    if (m_incomeToRegain == 0) return;
    Note(name());
    if (m_income >= m_incomeToRegain) Note(name() + " regains the old income");
}

void Diary::Note(const std::string& milestone) {
    if (!m_noted.insert(milestone).second) return;
    const DurationParts played{static_cast<int>(m_game.PlayTime())};
    fmt::print("{:3}:{:02}:{:02}  day {:4.1f}  {:8.2e}/s  {}\n",
               played.days * kSecondsPerDay / kSecondsPerHour + played.hours, played.minutes, played.seconds,
               Today(m_game) - m_firstDay, Income() / kHundredths, milestone);
    std::fflush(stdout);
}

}  // namespace ringside::Bot
