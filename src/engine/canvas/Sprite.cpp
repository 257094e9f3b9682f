/*
 * Loads SVG drawings as shared sprites and rasterises them into textures on demand. LoadedSprites
 * keeps one sprite for each resource key and the latest texture of each sprite. Between
 * NoteNewSpriteTextures and DrawNotedSpriteTextures, SpriteTexture can note a sprite instead of
 * drawing it, so that the noted ones are rasterised together.
 */
#include "engine/canvas/Sprite.h"

#include "engine/assets/Element.h"
#include "engine/assets/ResourceStore.h"
#include "engine/canvas/drawing/Rasterizer.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <exception>
#include <map>
#include <optional>
#include <vector>

namespace ringside {
namespace {

constexpr char kExtension[] = ".svg";

struct LoadedSprites {
    std::map<std::string, SpriteRef> byPath;
    // The key shares ownership, so a sprite lives at least as long as its entry here.
    std::map<SpriteRef, std::shared_ptr<Texture>> textures;
    // Holds a list only while textures are being noted. An empty list still means noting; no list
    // means drawing at once.
    std::optional<std::vector<SpriteRef>> noted;
};

/// A sprite's picture as a texture of its own: at its native size, with mipmaps.
std::shared_ptr<Texture> AsTexture(Texture picture) {
    picture.mipmaps = true;
    return std::make_shared<Texture>(std::move(picture));
}

/// Only the opening tag of the drawing is read here; the rest waits for the rasteriser.
Element ReadRoot(const std::string& svg, const std::string& file) {
    const std::size_t start = svg.find("<svg");
    // Without "<svg" the start is npos, and a search from there finds nothing either, so one check
    // covers both cases.
    const std::size_t end = svg.find('>', start);
    if (end == std::string::npos) throw ContentError(file + ": there is no <svg> element");
    // The tag is closed on the spot to make a complete document: <svg width="8"> becomes <svg
    // width="8"/>. A tag that already ends in a slash only gets its bracket back.
    return ParseXml(svg.substr(0, end) + (svg[end - 1] == '/' ? ">" : "/>"), file);
}

SpriteRef ReadSprite(std::string_view path) {
    auto svg = Resources().Read(path, kExtension);
    if (!svg) return nullptr;
    const Element root = ReadRoot(*svg, std::string{path} + kExtension);
    const Vector2 size{root.Require<float>("width"), root.Require<float>("height")};
    if (size.x <= 0 || size.y <= 0) root.Fail("a sprite needs a width and a height above 0");
    const float detail = root.Get<float>("data-detail", 1);
    // Put as a negation so that a NaN, which fails every comparison, would be refused too.
    if (!(detail > 0 && detail <= 1)) root.Fail("data-detail is a share above 0 and at most 1");
    // Without a slash, npos + 1 wraps round to 0 and the whole path is the name.
    const std::string name{path.substr(path.rfind('/') + 1)};
    return std::make_shared<Sprite>(Sprite{name, size, root.Get<Sides>("data-border"), detail, std::move(*svg)});
}

}  // namespace

SpriteRef LoadSprite(std::string_view atlasAndName) {
    return LoadSpriteFile(std::string{"UI/Atlas/"}.append(atlasAndName));
}

SpriteRef LoadTexture(std::string_view path) {
    return LoadSpriteFile(std::string{"UI/Textures/"}.append(path));
}

SpriteRef LoadSpriteFile(std::string_view path) {
    SpriteRef& sprite = Shared<LoadedSprites>().byPath[ResourceKey(path)];
    // A missing file leaves a null entry, so the next call looks for it again.
    if (!sprite) sprite = ReadSprite(path);
    return sprite;
}

std::vector<SpriteRef> LoadSpriteFolder(std::string_view folder) {
    std::vector<SpriteRef> sprites;
    for (const std::string& path : Resources().List(folder, kExtension)) sprites.push_back(LoadSpriteFile(path));
    return sprites;
}

std::shared_ptr<const Texture> SpriteTexture(const SpriteRef& sprite) {
    Rasterizer* rasterizer = Runtime::Current().Find<Rasterizer>();
    if (!sprite || !rasterizer) return nullptr;
    LoadedSprites& loaded = Shared<LoadedSprites>();
    auto& texture = loaded.textures[sprite];
    // Once the driver has the pixels, they are kept only there. A renderer that meets the texture without them asks
    // for it again, and gets a new one.
    if (!texture || texture->wanted) {
        // The caller gets null for now. An older texture stays in the map until the batch replaces
        // it.
        if (loaded.noted && rasterizer->DrawsSvgsSideBySide()) {
            if (std::ranges::find(*loaded.noted, sprite) == loaded.noted->end()) loaded.noted->push_back(sprite);
            return nullptr;
        }
        // A new object rather than a refilled one, so whoever still holds the old texture does not
        // see it change.
        texture = AsTexture(rasterizer->DrawSvg(sprite->svg, static_cast<int>(sprite->size.x)));
    } else if (texture->uploaded && !texture->pixelsLetGo) {
        // Swapping with an empty vector gives the memory back, where clear() would keep the
        // capacity.
        std::vector<std::uint8_t>().swap(texture->pixels);
        texture->pixelsLetGo = true;
    }
    return texture;
}

void NoteNewSpriteTextures() {
    // Calling this again before the drawing drops what was noted so far.
    Shared<LoadedSprites>().noted.emplace();
}

bool DrawNotedSpriteTextures() {
    LoadedSprites& loaded = Shared<LoadedSprites>();
    const std::vector<SpriteRef> noted = loaded.noted ? std::move(*loaded.noted) : std::vector<SpriteRef>{};
    // Noting ends before the drawing starts, so from here on SpriteTexture rasterises directly
    // again.
    loaded.noted.reset();
    if (noted.empty()) return false;
    // Only a rasteriser notes them.
    Rasterizer& rasterizer = *Runtime::Current().Find<Rasterizer>();
    std::vector<SvgToDraw> drawings;
    for (const SpriteRef& sprite : noted) {
        drawings.push_back({sprite->svg, static_cast<int>(sprite->size.x), sprite->size.y});
    }
    std::exception_ptr failure;
    std::vector<Texture> pictures = DrawSvgs(rasterizer, drawings, failure);
    // Pictures are matched to sprites by index, so DrawSvgs has to return one for each drawing,
    // failed ones included.
    for (std::size_t i = 0; i < noted.size(); ++i) loaded.textures[noted[i]] = AsTexture(std::move(pictures[i]));
    // Raised only after all pictures are stored, so one bad drawing does not cost the others their
    // textures.
    if (failure) Guarded([&] { std::rethrow_exception(failure); });
    return true;
}

void ParseField(std::string_view text, SpriteRef& sprite) {
    sprite = text.empty() ? nullptr : LoadSprite(text);
    if (!sprite && !text.empty()) RejectField(text, "a sprite");
}

}  // namespace ringside
