#pragma once

#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace ringside {

/// The SVG at that resource path as a tiling texture of its native size, drawn on first use. Null for an empty path;
/// one that leads nowhere is reported once.
std::shared_ptr<const Texture> ModelTexture(const std::string& path);

}  // namespace ringside
