#pragma once

namespace ringside {

/// Lets templates name the canvas's components.
void RegisterCanvasTypes();

}  // namespace ringside
