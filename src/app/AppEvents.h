#pragma once

// What the game does when the framework tells it of the window's focus and of its own end.
namespace ringside::AppEvents {

/// Announces the pause or its end, and on a loss of focus saves everything.
void OnFocus(bool hasFocus);
/// Saves everything and ends the logic.
void OnShutdown();

}  // namespace ringside::AppEvents
