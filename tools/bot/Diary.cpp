/*
 * Samples the game at each call to Watch and prints every new milestone, then sums up the whole
 * run. The private watchers compare the present state with what the previous call stored, so each
 * duration is a difference of play times and no finer than the gap between two calls. A
 * milestone's text is also its identity: Note prints a given text only once.
 */
#include "bot/Diary.h"

#include "economy/GameManager.h"
#include "economy/boxers/BoxerManager.h"
#include "framework/time/TimeUnits.h"

#include <fmt/core.h>

#include <cstdio>

namespace ringside::Bot {
namespace {

constexpr double kHundredths = 100;
constexpr double kPerCent = 100;
/// Beyond the first world, only every so many rooms are noted.
constexpr int kRoomsPerNote = 5;
constexpr std::string_view kFirstPurse = "first purse from the club's own energy";

double Today(const Playthrough& game) {
    return static_cast<double>(game.Clock().LocalMilliseconds()) / kMillisecondsPerSecond / kSecondsPerDay;
}

std::string_view StageName(Goods stage) {
    if (stage == Goods::RoomLevel) return "rooms";
    return stage == Goods::ElevatorLevel ? "elevator" : "lab";
}

// Fractions of a second are cut off and days are folded into the hours: 93784 s gives "26 h 03
// min", 125 s gives "2 min 05 s".
std::string Span(double seconds) {
    const DurationParts parts{static_cast<int>(seconds)};
    const int hours = parts.days * kSecondsPerDay / kSecondsPerHour + parts.hours;
    if (hours > 0) return fmt::format("{} h {:02} min", hours, parts.minutes);
    return fmt::format("{} min {:02} s", parts.minutes, parts.seconds);
}

}  // namespace

Diary::Diary(const Playthrough& game)
    : m_game(game), m_firstDay(Today(game)), m_lastWatch(game.PlayTime()), m_lastAffordable(game.PlayTime()) {}

void Diary::Watch() {
    const GameManager& game = GameManager::Instance();
    const int world = game.GetCurMatchId();
    const double now = m_game.PlayTime();
    const auto& boxer = *BoxerManager::Instance().currBoxer();
    const bool hasLevels = game.IsModuleOpen(ModuleOpenConst::roomLvlUpModule);
    WatchPurse(hasLevels);
    if (IsStaffed()) Note("staffed");
    if (world > 1) Note(fmt::format("world {}", world));
    // A tower that is filled again after a signing produces texts that are already noted, so its
    // rooms are not printed twice.
    if (RoomCount() > 0 && (game.MaxMatchID() == 1 || RoomCount() % kRoomsPerNote == 0))
        Note(fmt::format("room {} of world {}", RoomCount(), world));
    if (boxer.unLockBoxer) Note(fmt::format("boxer {}", boxer.SID));
    WatchTiers(world, now);
    WatchWait(hasLevels, now);
    WatchBottleneck(world, now);
    // Set last, because WatchBottleneck still needs the time of the previous call.
    m_lastWatch = now;
}

void Diary::WatchPurse(bool hasLevels) {
    // The levels open as the boxer first takes the club's own energy to the ring.
    if (!hasLevels || m_noted.contains(std::string{kFirstPurse})) return;
    const double money = Money();
    if (m_moneyAfterFirstBout && money > *m_moneyAfterFirstBout) Note(std::string{kFirstPurse});
    // The baseline follows the wallet down as well, so spending does not hide a later rise: with
    // 500, 300 and 350 on three calls, the third one notes the purse.
    m_moneyAfterFirstBout = money;
}

void Diary::WatchWait(bool hasLevels, double now) {
    // Moving the mark to now makes the current wait zero. After the first hour that happens on
    // every call, which freezes m_longestWait.
    if (!hasLevels || now > kSecondsPerHour || CanBuyAnything()) m_lastAffordable = now;
    m_longestWait = std::max(m_longestWait, now - m_lastAffordable);
}

void Diary::WatchBottleneck(int world, double now) {
    if (!IsStaffed()) return;
    const Goods stage = Bottleneck();
    Bottlenecks& held = m_bottlenecks[world];
    // In a world's first sample, held.last is only its default and no real predecessor, so it must
    // not count as a change.
    if (!held.seconds.empty() && stage != held.last) ++held.changes;
    held.seconds[stage] += now - m_lastWatch;
    held.last = stage;
}

void Diary::WatchTiers(int world, double now) {
    const std::pair tier{world, GameManager::Instance().GetReplaceBoxerItemByWorldId(world) + 1};
    const auto name = [&] { return fmt::format("tier {} of world {}", tier.second, world); };
    m_tierBegan.try_emplace(world, now);
    // Only a new tier in the same world is a signing; a change of world drops any income still to
    // be regained. m_income still holds the value from the previous call, before the signing, so
    // this must run before it is refreshed below.
    if (tier != m_tier) {
        const bool isSigned = world == m_tier.first;
        m_incomeToRegain = isSigned ? m_income : 0;
        if (isSigned) m_secondsToBuild = now - std::exchange(m_tierBegan[world], now);
    }
    m_tier = tier;
    m_income = Income();
    if (m_incomeToRegain == 0) return;
    Note(name());
    // Example: a tier began at 1000 s and was signed away at 4600 s, so it took 3600 s to build.
    // If the old income is back at 5800 s, the line reports 20 min against 1 h.
    if (m_income < m_incomeToRegain) return;
    Note(fmt::format("{} regains the old income in {}, which took {} to build", name(), Span(now - m_tierBegan[world]),
                     Span(m_secondsToBuild)));
    m_incomeToRegain = 0;
}

void Diary::Note(const std::string& milestone) {
    if (!m_noted.insert(milestone).second) return;
    const DurationParts played{static_cast<int>(m_game.PlayTime())};
    fmt::print("{:3}:{:02}:{:02}  day {:4.1f}  {:8.2e}/s  {:8}  {}\n",
               played.days * kSecondsPerDay / kSecondsPerHour + played.hours, played.minutes, played.seconds,
               Today(m_game) - m_firstDay, Income() / kHundredths, IsStaffed() ? StageName(Bottleneck()) : "-",
               milestone);
    // Lets each line show up during a long run even when the output goes to a file or a pipe.
    std::fflush(stdout);
}

void Diary::PrintSummary() const {
    fmt::print("The longest wait of the first hour with nothing to buy: {:.0f} s\n", m_longestWait);
    for (const auto& [world, held] : m_bottlenecks) {
        double total = 0;
        for (const auto& [stage, seconds] : held.seconds) total += seconds;
        // Also keeps share from dividing by zero.
        if (total <= 0) continue;
        const auto share = [&](Goods stage) {
            const auto found = held.seconds.find(stage);
            return found == held.seconds.end() ? 0 : kPerCent * found->second / total;
        };
        fmt::print(
            "World {} was held back by its rooms {:.0f}%, elevator {:.0f}% and lab {:.0f}% of {} of play; the "
            "stage changed {} times\n",
            world, share(Goods::RoomLevel), share(Goods::ElevatorLevel), share(Goods::LabLevel), Span(total),
            held.changes);
    }
}

}  // namespace ringside::Bot
