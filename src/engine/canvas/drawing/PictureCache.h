#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/render/Texture.h"

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace ringside {

class Rasterizer;

/// A rasterised sprite or glyph.
struct Patch {
    /// None when there is nothing to draw.
    std::shared_ptr<const Texture> texture;
    /// The texture coordinates of the lower left and the upper right corner.
    Rect uv;
    /// For a glyph: its pixels, measured from the pen.
    Rect bounds;
};

/// Rasterises sprites and glyphs on first use and packs them into a shared page, so that they share draw calls.
class PictureCache {
public:
    /// Call before each picture: lets go of the large sprites that are out of use, and starts afresh when much of
    /// what the pages keep has gone out of use.
    void Tidy();

    /// `density` is pixels for each unit of the sprite's native size.
    const Patch& SpritePatch(const SpriteRef& sprite, float density);
    /// Size and outline are in pixels.
    const Patch& GlyphPatch(char32_t letter, float size, float outline);
    /// Plain white, on the same page as the rest.
    const Patch& WhitePatch();

    /// From now on, a sprite that is not there yet is only noted and gives nothing to draw, until
    /// `RasteriseNoted`.
    void NoteNewSprites();
    /// Rasterises the sprites noted, side by side, and says whether there were any: then the picture is drawn again.
    bool RasteriseNoted(Rasterizer& rasterizer);

private:
    /// Where a picture lies on its page with its gutter, which of the page's changes put it there, and how many of its
    /// rows, counted from the top, its texture coordinates take in.
    struct Spot {
        int left = 0, top = 0, width = 0, height = 0;
        std::size_t change = 0;
        float drawnRows = 0;
    };

    struct Entry {
        Patch patch;
        /// On a page, its share of it; a texture of its own is let go soon after it was last drawn.
        bool onPage = false;
        /// A texture of its own, whose pixels go once the driver has them.
        std::shared_ptr<Texture> own;
        int area = 0;
        int lastPicture = -1;
        Spot spot;
    };

    /// A stretch of the page's skyline: below `top`, everything from `left` for `width` pixels is taken.
    struct Skyline {
        int left = 0;
        int top = 0;
        int width = 0;
    };

    template <class Key, class Draw>
    const Patch& Lookup(std::map<Key, Entry>& entries, const Key& key, Draw draw);
    /// The sprite's patch from its picture at that width; a texture of its own is kept in `own`.
    Patch SpriteFrom(const Sprite& sprite, Texture picture, std::shared_ptr<Texture>& own);
    /// Copies the picture onto the page; `m_packed` says where.
    Patch Pack(const Texture& picture, float drawnRows);
    /// The texture coordinates of a picture on the current page.
    Rect UvOf(const Spot& spot) const;
    /// Onto new pages, with the pictures drawn in the last picture unless a renderer lacks what they would be copied
    /// from.
    void StartAfresh(bool keepPicturesInUse);
    /// Moves a picture on a page that is let go onto the current page, by a copy in the driver where the old page's
    /// change has gone there.
    void MoveOnto(Entry& entry);
    /// Where a picture of that many pixels goes, on the current page or on a new one: its top left corner.
    std::pair<int, int> Place(int width, int height);
    /// The lowest place where a picture fits on a page of that size, or for a wide one the leftmost of the places
    /// nearly as low: the first stretch of the skyline it covers, and its top.
    static std::optional<std::pair<std::size_t, int>> Lowest(const std::vector<Skyline>& skyline, int pageWidth,
                                                             int pageHeight, int width, int height);
    /// Raises the skyline under a picture put there.
    static void Claim(std::vector<Skyline>& skyline, std::size_t first, int top, int width, int height);
    /// How many pages there would be once pictures of these sizes, with their gutters, are packed in that order after
    /// what the current page holds, or after the pictures in use packed afresh, with pages after the first at least
    /// `laterPageHeight` high.
    int PagesAfter(const std::vector<std::pair<int, int>>& sizes, bool afresh, int laterPageHeight = 0) const;
    /// Whether the pictures in use take so little of a page that they go onto one afresh, unless that was tried with
    /// as much in use and they still took two.
    bool FitsOnePage() const;
    /// Whether pages after the first go, as what was drawn would fit on one or much of what they keep is out of use.
    bool SplitsBatches() const;
    /// The area of a first page.
    static int PageArea();
    /// The area that the pages keep for pictures that the last picture did not draw.
    int IdleArea() const { return m_keptArea - m_usedArea; }
    /// The area of the page above its skyline, which is still free.
    int FreeArea() const;
    /// Lets go of the pixels the driver has, and says whether a renderer needs a page or texture drawn again.
    bool LetGoOfUploads();

    std::map<std::pair<SpriteRef, int>, Entry> m_sprites;
    std::map<std::tuple<char32_t, int, int>, Entry> m_glyphs;
    Patch m_white;
    /// The sprites and widths noted while new sprites are only noted.
    std::optional<std::vector<std::pair<SpriteRef, int>>> m_noted;

    std::shared_ptr<Texture> m_page;
    /// The current page and those before it that are still drawn from.
    std::vector<std::shared_ptr<Texture>> m_pages;
    std::vector<Skyline> m_skyline;
    int m_pageCount = 0;
    /// Where the last picture was packed.
    Spot m_packed;

    /// While new sprites are packed: how high a page after the first is at least, so that they take no more pages.
    int m_laterPageHeight = 0;

    int m_picture = 0;
    int m_keptArea = 0;
    int m_usedArea = 0;
    /// What was in use when the pages were last packed onto one afresh and still took two; less must be drawn before
    /// that is tried again.
    int m_unpackedArea = std::numeric_limits<int>::max();
};

}  // namespace ringside
