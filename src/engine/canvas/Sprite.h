#pragma once

#include "engine/canvas/Sides.h"

#include <memory>
#include <string>
#include <vector>

namespace ringside {

struct Texture;

/// A drawing that can be shown at any size.
struct Sprite {
    /// The file's name, without folder or extension.
    std::string name;
    /// The native size in canvas units.
    Vector2 size{};
    /// The edges that keep their size when the sprite is stretched.
    Sides border;
    /// A soft drawing, such as a glow, is rasterised at this share of the pixels it covers and stretched when drawn.
    float detail = 1;
    std::string svg;
};

using SpriteRef = std::shared_ptr<const Sprite>;

// Each gives null for what is missing, and the same sprite every time otherwise.
/// "Atlas/name", below UI/Atlas.
SpriteRef LoadSprite(std::string_view atlasAndName);
/// A path below UI/Textures.
SpriteRef LoadTexture(std::string_view path);
/// Any resource path, without the extension.
SpriteRef LoadSpriteFile(std::string_view path);

/// Every sprite below a resource folder.
std::vector<SpriteRef> LoadSpriteFolder(std::string_view folder);

/// The sprite as a texture of its own at its native size, for models and particles; null without a rasteriser. Its
/// pixels go once a renderer has uploaded it.
std::shared_ptr<const Texture> SpriteTexture(const SpriteRef& sprite);

/// From now on until `DrawNotedSpriteTextures`, where the rasteriser draws side by side, a sprite whose texture is not
/// there yet is noted instead, and has none.
void NoteNewSpriteTextures();
/// Rasterises the textures noted since `NoteNewSpriteTextures`, side by side; false when there were none. A drawing
/// that fails is reported, and its sprite's texture is empty.
bool DrawNotedSpriteTextures();

/// Reads "Atlas/name"; an empty text is no sprite.
void ParseField(std::string_view text, SpriteRef& sprite);

}  // namespace ringside
