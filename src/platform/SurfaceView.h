#pragma once

#include "engine/render/Texture.h"

#include <SDL_surface.h>

#include <memory>

namespace ringside {

using SurfaceView = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// Lends an RGBA texture's pixels to SDL, for reading only.
inline SurfaceView ViewAsSurface(const Texture& texture) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(texture.pixels.data()), texture.width,
                                               texture.height, 32, texture.width * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

}  // namespace ringside
