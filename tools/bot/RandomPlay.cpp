/*
 * Puts the game through weighted random input, then checks that a sensible player can still get
 * money flowing. PlayAtRandom draws one habit after another until enough play time has passed and
 * looks at both wallets after each. RequireIncome hands the same game to a Player and afterwards
 * only waits and watches the wallet. The random choices share one generator seeded from the game,
 * so the seed must be set before play begins.
 */
#include "bot/RandomPlay.h"

#include "bot/Player.h"
#include "economy/GameManager.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "framework/time/TimeUnits.h"
#include "scenario/Sight.h"

#include <cmath>

namespace ringside::Bot {
namespace {

// Leave raises this to a random power from 0 to 1: 0 gives 1 s, 0.5 about 416 s, and values near 1
// almost two days.
constexpr double kLongestAbsence = 2 * kSecondsPerDay;
constexpr float kLongestPause = 0.5f;
constexpr float kLongestDrag = 0.6f;
constexpr double kLongestWaitForIncome = 5 * kSecondsPerMinute;

/// Someone who does anything at all.
class Monkey {
public:
    explicit Monkey(Playthrough& game) : m_game(game), m_random(game.seed) {}

    void Act() {
        struct Habit {
            int weight;
            void (Monkey::*act)();
        };
        // The weights add up to 500, so half of the acts tap a control, while a restart comes
        // about once in 250.
        static constexpr Habit kHabits[] = {{250, &Monkey::TapControl}, {150, &Monkey::TapAnywhere},
                                            {50, &Monkey::Drag},        {44, &Monkey::Pause},
                                            {4, &Monkey::Leave},        {2, &Monkey::Restart}};
        int total = 0;
        for (const Habit& habit : kHabits) total += habit.weight;
        // A draw of 420 falls to 170, then 20, then -30, and so picks Drag.
        int draw = m_random.Next(0, total);
        for (const Habit& habit : kHabits) {
            if ((draw -= habit.weight) < 0) return (this->*habit.act)();
        }
    }

private:
    Vector2 AnyPoint() { return {m_random.Range(0, Screen::Size().x), m_random.Range(0, Screen::Size().y)}; }

    void TapAnywhere() { m_game.TapAt(AnyPoint()); }

    void TapControl() {
        std::vector<Vector2> points;
        for (const Selectable* control : SceneRoot().GetComponentsInChildren<Selectable>()) {
            if (const auto point = Sight::TapPoint(control->GetNode())) points.push_back(*point);
        }
        // With no control in reach, any point will do, so the act still taps something.
        m_game.TapAt(points.empty() ? AnyPoint() : points[m_random.Next(0, static_cast<int>(points.size()))]);
        Pause();
    }

    void Drag() {
        const Vector2 from = AnyPoint();
        const Vector2 to = AnyPoint();
        m_game.Drag(from, to, m_random.Range(0, kLongestDrag));
    }

    void Pause() { m_game.Wait(m_random.Range(0, kLongestPause)); }

    /// Seconds are as likely as hours.
    void Leave() { m_game.Away(std::pow(kLongestAbsence, m_random.NextDouble())); }

    void Restart() {
        // The absence falls between the stop and the new start, and the next habit finds a game
        // that has been started.
        m_random.Next(0, 2) == 0 ? m_game.Quit() : m_game.Kill();
        Leave();
        m_game.StartPlay();
    }

    Playthrough& m_game;
    Random m_random;
};

}  // namespace

void PlayAtRandom(Playthrough& game, double seconds) {
    if (!game.IsRunning()) game.StartPlay();
    Monkey monkey{game};
    for (const double end = game.PlayTime() + seconds; game.PlayTime() < end;) {
        monkey.Act();
        if (Money() < 0 || GameManager::Instance().GetStone() < 0) throw PlayFailure("a wallet is below 0");
    }
}

void RequireIncome(Playthrough& game) {
    Player{game}.PlayUntil([] { return IsStaffed() && !Hands::IsTowerCovered(); });
    // Coins that are still in the air prove nothing, so the wallet must grow twice, some time apart.
    for (int purse = 0; purse < 2; ++purse) {
        game.Wait(kSecondsPerMinute / 2);
        // Read after the wait, so what lands during that half minute does not count as growth.
        const BigInteger before = GameManager::Instance().GetCurMoney();
        if (!game.Until([&] { return GameManager::Instance().GetCurMoney() > before; }, kLongestWaitForIncome))
            throw PlayFailure("no money comes in; the player sees:\n" + Sight::Dump());
    }
}

}  // namespace ringside::Bot
