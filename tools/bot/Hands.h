#pragma once

#include "engine/scene/Node.h"
#include "scenario/Playthrough.h"

namespace ringside::Bot {

/// A player's gestures, at a human pace. Each says whether it could be done.
class Hands {
public:
    explicit Hands(Playthrough& game) : m_game(game) {}

    /// Taps and waits for what that opens, through any advertisement.
    bool Press(std::string_view selector);
    void PressAt(Vector2 point);
    /// The same for something that scrolls with the tower, which is dragged into view first.
    bool PressInTower(Handle<Node> node);
    /// Taps it quickly, again and again while the condition holds.
    void Drum(Handle<Node> node, const std::function<bool()>& goOn);

    /// Drags the tower until the node can be tapped.
    bool Reach(Handle<Node> node);
    /// Drags the tower to bring the node as near to the middle of the screen as it goes.
    void LookAt(Handle<Node> node);

    /// Whether a window, or the shade of a forced arrow, lies over the tower.
    static bool IsTowerCovered();
    /// Closes the topmost window, and takes what it offers.
    bool CloseWindow();

private:
    /// False once the node is in the middle, or the tower at its end.
    bool DragTowards(Handle<Node> node);

    Playthrough& m_game;
};

}  // namespace ringside::Bot
