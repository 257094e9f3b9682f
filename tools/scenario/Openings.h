#pragma once

#include "scenario/Playthrough.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

/// The windows that play can show, and how play opens each: shared by the bench, which times their openings, and
/// the layout check, which looks them over.
namespace ringside::Openings {

/// A window that play can show: the node that shows once it is open, the world of the heavy scene in which it opens,
/// what play has done before (features opened, the windows on the way to it), and the tap, message or absence that
/// opens it.
struct FirstOpening {
    std::string_view window;
    int world;
    std::array<std::string_view, 4> before;
    std::string_view opens;
    /// What play would have earned or spent by then, which no tap gives at once.
    void (*prepare)() = nullptr;
    /// The seed of the game's start, where what opens depends on its draws.
    std::uint64_t seed = 1;
};

/// Every window that play can show, each to be opened in a game of its own.
std::span<const FirstOpening> FirstOpenings();
/// The buttons of the tower's top and of its first room that open a window.
std::span<const std::string_view> WindowButtons();

inline constexpr int kHeavyRooms = 30;
/// Thirty staffed rooms of four workers, with bouts and their coins running.
void SetUpHeavyScene(Playthrough& game, int world = 1);
/// Plays the lines of a scenario.
void Play(Playthrough& game, const std::string& lines);
/// Plays on, composing every picture as the game would, so that what the canvas keeps ages as in play.
void PlayComposed(Playthrough& game, double seconds);

/// Scrolls to the tower's top and does what play does before the window opens.
void PrepareOpening(Playthrough& game, const FirstOpening& opening);
/// Gets ready for what opens the window, and gives what opens it: a tap's node is looked for first, and an absence
/// is begun, so that what is given is the game's own work alone. Throws a PlayFailure if the node cannot be tapped.
std::function<void()> ReadyToOpen(Playthrough& game, std::string_view opens);

/// Closes the window on top as a player would, by its close button or else by the back key; with more than one, the
/// ones left beneath it or come after it in turn, a second apart.
void CloseWindows(Playthrough& game, int windows = 1);

}  // namespace ringside::Openings
