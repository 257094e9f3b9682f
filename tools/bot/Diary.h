#pragma once

#include "scenario/Playthrough.h"

#include <set>

namespace ringside::Bot {

/// Watches a game, and prints each milestone with the time at which it was reached.
class Diary {
public:
    explicit Diary(const Playthrough& game);

    /// To be called every second or so.
    void Watch();
    /// The longest stretch of the first hour in which no level was affordable, in seconds.
    double LongestWait() const { return m_longestWait; }

private:
    void Note(const std::string& milestone);
    void WatchTiers(int world);

    const Playthrough& m_game;
    double m_firstDay;
    std::set<std::string> m_noted;
    double m_lastAffordable = 0;
    double m_longestWait = 0;

    /// The world and tier that were seen last, with their income, and the income that a signing gave up.
    std::pair<int, int> m_tier;
    double m_income = 0;
    double m_incomeToRegain = 0;
};

}  // namespace ringside::Bot
