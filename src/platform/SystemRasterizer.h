#pragma once

#include "engine/canvas/drawing/Rasterizer.h"

#include <memory>

namespace ringside {

/// Draws SVG with SDL_image and letters with FreeType, from the system's fonts. It needs no display.
/// Throws when the main font is not installed.
std::shared_ptr<Rasterizer> MakeSystemRasterizer();

}  // namespace ringside
