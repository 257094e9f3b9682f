#pragma once

#include "bot/Pupil.h"
#include "bot/Shopper.h"

namespace ringside::Bot {

/// A sensible player, who reads the game's state but acts only by taps, drags and absences. The first world is played
/// in one sitting, the others in four visits of ten minutes a day.
class Player {
public:
    explicit Player(Playthrough& game) : pupil(game), shopper(game), m_game(game), m_hands(game) {}

    Pupil pupil;
    Shopper shopper;
    /// Without this, the player buys ahead of the arrows.
    bool followsArrows = true;

    /// Takes turns until the goal, which is asked before each, is reached. Throws a PlayFailure when it is stuck.
    void PlayUntil(const std::function<bool()>& isReached);

private:
    void TakeTurn();
    void WorkByHand();
    void KeepVisitingHours();

    Playthrough& m_game;
    Hands m_hands;
    /// Play times.
    double m_lastPurchase = 0;
    std::optional<double> m_visitEnd;
    bool m_hasGathered = true;
    bool m_fillsTower = false;
};

}  // namespace ringside::Bot
