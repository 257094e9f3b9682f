#pragma once

#include "bot/Hands.h"
#include "bot/Plan.h"

namespace ringside::Bot {

/// The part of a player that knows where each thing is bought, and where the gifts are.
class Shopper {
public:
    explicit Shopper(Playthrough& game) : m_game(game), m_hands(game) {}

    /// Buys levels by tens whenever the wallet allows it, and not only when it is well filled.
    bool prefersTens = false;

    /// It may leave a window open.
    void Buy(const Purchase& purchase);
    /// The sponsor, the boxer's levels and successors, the speed-up, and advertisements that shorten research.
    void TakeGifts();
    /// Collects what the other worlds have earned.
    void GatherWorlds();
    void EnterWorld(int world);

private:
    void BuyLevels(const Purchase& level);
    void BuyTens(const Purchase& level, Handle<Node> opener);
    void Hire(Handle<Node> button);
    void AdvanceResearch();
    void SignNextBoxer();

    Playthrough& m_game;
    Hands m_hands;
};

/// The button that a player taps first for the purchase; null if it is not shown.
Node* ButtonOf(const Purchase& purchase);

/// A node of that name in a room, by the room's place in the tower; null if it is not shown.
Node* InRoom(int room, std::string_view name);
/// The first active node of that name, or null.
Node* Named(std::string_view name, const Node& below = SceneRoot());

}  // namespace ringside::Bot
