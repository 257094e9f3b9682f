#pragma once

namespace ringside {

/// Makes every component, view, module, model and phase of the game known to the current Runtime, and joins the
/// lower layers to the higher ones. Further calls do nothing.
void RegisterTypes();

/// Begins the game on a fresh Runtime: registers the types and loads the start scene. Stepping the Runtime does the
/// rest.
void StartGame();

}  // namespace ringside
