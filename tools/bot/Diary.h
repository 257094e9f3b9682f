#pragma once

#include "bot/Plan.h"
#include "scenario/Playthrough.h"

#include <map>
#include <set>

namespace ringside::Bot {

/// Watches a game, and prints each milestone with the time at which it was reached, the income then and the stage
/// that held it back.
class Diary {
public:
    explicit Diary(const Playthrough& game);

    /// To be called every second or so.
    void Watch();
    /// The longest wait of the first hour, and which stage held each world back for how long.
    void PrintSummary() const;

private:
    /// The seconds that a world's play was held back by each stage, and how often that stage changed.
    struct Bottlenecks {
        std::map<Goods, double> seconds;
        Goods last = Goods::RoomLevel;
        int changes = 0;
    };

    void Note(const std::string& milestone);
    void WatchPurse(bool hasLevels);
    void WatchWait(bool hasLevels, double now);
    void WatchBottleneck(int world, double now);
    void WatchTiers(int world, double now);

    const Playthrough& m_game;
    double m_firstDay;
    std::set<std::string> m_noted;
    double m_lastWatch = 0;

    /// Any rise of the wallet after the first bout on the club's own energy is its purse.
    std::optional<double> m_moneyAfterFirstBout;
    double m_lastAffordable = 0;
    double m_longestWait = 0;
    std::map<int, Bottlenecks> m_bottlenecks;

    /// The world and tier that were seen last, with their income, and the play time at which each world's tier
    /// began: when the world was first seen, or at the last signing.
    std::pair<int, int> m_tier;
    double m_income = 0;
    std::map<int, double> m_tierBegan;
    /// The income that the last signing gave up, and the play time that it had taken to build.
    double m_incomeToRegain = 0;
    double m_secondsToBuild = 0;
};

}  // namespace ringside::Bot
