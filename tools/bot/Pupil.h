#pragma once

#include "bot/Hands.h"

#include <map>

namespace ringside::Bot {

/// The part of a player that listens to the coach and taps what the arrows point at.
class Pupil {
public:
    explicit Pupil(Playthrough& game) : m_game(game), m_hands(game) {}

    /// Called just before an arrow's target is tapped, with the marker's id.
    std::function<void(int)> onArrow;

    /// Each does one thing, and is false if there is nothing to do.
    bool HearCoach();
    bool FollowArrow();

private:
    bool TapTarget(int markerId);

    Playthrough& m_game;
    Hands m_hands;
    /// The play time of each marker's last try. What it asks for may be too dear, and there is more to do meanwhile.
    std::map<int, double> m_triedAt;
};

/// The guides that have opened and are not over.
std::vector<int> OpenGuides();

}  // namespace ringside::Bot
