/*
 * Gives a null texture for any path, without reading it.
 */
#include "engine/render/ModelTextures.h"

namespace ringside {

std::shared_ptr<const Texture> ModelTexture(const std::string&) {
    return nullptr;
}

}  // namespace ringside
