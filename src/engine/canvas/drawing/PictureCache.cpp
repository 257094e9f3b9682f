#include "engine/canvas/drawing/PictureCache.h"

#include "engine/canvas/drawing/Rasterizer.h"
#include "engine/core/Runtime.h"
#include "engine/input/Screen.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <functional>
#include <numeric>
#include <optional>
#include <vector>

namespace ringside {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kSmallPage = 1024;
constexpr int kLargePage = 2048;
constexpr float kLargePageFromScale = 0.7f;
/// A sprite with a longer side than this gets a texture to itself: half a small page, or two fifths of a large one.
constexpr int kLargestSharedOnSmall = kSmallPage / 2;
constexpr float kLargestSharedOnLarge = 0.4f;
constexpr float kLargestSpriteSide = 2560;
/// Each patch is ringed with copies of its edge, so that filtering never reaches a neighbour.
constexpr int kGutter = 1;
/// Glyph sizes and outlines are rounded to this many steps a pixel.
constexpr float kGlyphSteps = 4;
constexpr float kLargestGlyph = 400;
/// A sprite with a texture of its own keeps it for this many pictures after it was last drawn, and for longer while it
/// is among the last drawn of those that take this many bytes in all, such as the map's sea.
constexpr int kIdlePictures = 60;
constexpr std::size_t kIdleOwnBytes = std::size_t(1) << 20;
/// A page with less than this share of it free starts afresh once this share of it is out of use.
constexpr float kRoomKept = 0.4f;
constexpr float kIdleShare = 0.25f;
/// Pictures in use that take less than this share of a page are packed onto one page afresh.
constexpr float kRepackedShare = 2.f / 3;
/// A later page made as high as the pictures that start it need is a whole number of these rows high.
constexpr int kPageHeightStep = 32;
/// For a picture wider than the page's width over `kWideShare`, a place on the page's skyline is as good as the lowest
/// when it is higher by at most the page's height over `kAsLowShare`.
constexpr int kWideShare = 4;
constexpr int kAsLowShare = 64;

int PageSide() {
    return Screen::Scale() < kLargePageFromScale ? kSmallPage : kLargePage;
}

/// A page after the first mostly holds what a window adds until the pictures in use are packed onto one page afresh, a
/// picture later; as it is in the driver beside the first, it is half as high, or as high as the picture that starts
/// it or the new sprites of a window need.
int NewPageHeight(int pagesBefore, int pictureHeight, int laterPageHeight) {
    return pagesBefore == 0 ? PageSide() : std::max({PageSide() / 2, pictureHeight, laterPageHeight});
}

float LargestSharedSide() {
    return PageSide() == kSmallPage ? kLargestSharedOnSmall : kLargestSharedOnLarge * kLargePage;
}

Texture Blank(int width, int height, std::uint8_t fill) {
    return {
        .width = width, .height = height, .pixels = std::vector(std::size_t(width) * height * kBytesPerPixel, fill)};
}

/// White of the glyph's opacity, with a clear pixel all round so that its edges stay smooth between pixels.
Texture WhiteFromCoverage(const Texture& coverage) {
    Texture picture = Blank(coverage.width + 2, coverage.height + 2, 0xFF);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const bool inside = x > 0 && y > 0 && x <= coverage.width && y <= coverage.height;
            picture.pixels[(y * picture.width + x) * kBytesPerPixel + 3] =
                inside ? coverage.pixels[(y - 1) * coverage.width + x - 1] : 0;
        }
    }
    return picture;
}

/// The page keeps no pixels of its own, only what was put on it.
void AddWithGutter(const Texture& picture, Texture& page, int left, int top) {
    Texture::Region& region = page.changes.emplace_back(
        Texture::Region{left - kGutter, top - kGutter, picture.width + 2 * kGutter, picture.height + 2 * kGutter});
    region.pixels.resize(std::size_t(region.width) * region.height * kBytesPerPixel);
    const int rowBytes = picture.width * kBytesPerPixel;
    for (int y = -kGutter; y < picture.height + kGutter; ++y) {
        const std::uint8_t* from = &picture.pixels[std::clamp(y, 0, picture.height - 1) * rowBytes];
        std::uint8_t* to = &region.pixels[((y + kGutter) * region.width + kGutter) * kBytesPerPixel];
        std::memcpy(to - kBytesPerPixel, from, kBytesPerPixel);
        std::memcpy(to, from, rowBytes);
        std::memcpy(to + rowBytes, from + rowBytes - kBytesPerPixel, kBytesPerPixel);
    }
}

}  // namespace

bool PictureCache::LetGoOfUploads() {
    // Once in the driver, the pixels are only kept there. Should a renderer meet a page or texture without what it
    // needs, the page starts afresh, or the sprite is drawn again, and the renderer gets a new texture.
    std::erase_if(m_pages, [](const std::shared_ptr<Texture>& page) { return page.use_count() == 1; });
    bool pageWanted = false;
    for (const std::shared_ptr<Texture>& page : m_pages) {
        pageWanted = pageWanted || page->wanted;
        const std::size_t uploaded = page->changesUploaded - page->changesLetGo;
        page->changes.erase(page->changes.begin(), page->changes.begin() + static_cast<std::ptrdiff_t>(uploaded));
        page->changesLetGo = page->changesUploaded;
    }
    std::erase_if(m_sprites, [](const auto& entry) { return entry.second.own && entry.second.own->wanted; });
    for (auto& [key, entry] : m_sprites) {
        if (!entry.own || !entry.own->uploaded || entry.own->pixelsLetGo) continue;
        std::vector<std::uint8_t>().swap(entry.own->pixels);
        entry.own->pixelsLetGo = true;
    }
    return pageWanted;
}

void PictureCache::Tidy() {
    // What a picture cut short had noted is met again.
    m_noted.reset();
    const bool pageWanted = LetGoOfUploads();
    // A texture of its own is as large as a good part of a page, and sharing nothing, it can go on its own. It costs
    // as much to rasterise again as the driver's copy is large, so a few of the last drawn are kept.
    std::vector<std::map<std::pair<SpriteRef, int>, Entry>::iterator> idle;
    for (auto entry = m_sprites.begin(); entry != m_sprites.end(); ++entry) {
        if (entry->second.own && m_picture - entry->second.lastPicture > kIdlePictures) idle.push_back(entry);
    }
    std::ranges::sort(idle, std::greater{}, [](const auto& entry) { return entry->second.lastPicture; });
    std::size_t idleBytes = 0;
    for (const auto& entry : idle) {
        const Texture& own = *entry->second.own;
        idleBytes += std::size_t(own.width) * own.height * kBytesPerPixel;
        if (idleBytes > kIdleOwnBytes) m_sprites.erase(entry);
    }
    if (m_pageCount <= 1) m_unpackedArea = std::numeric_limits<int>::max();
    const bool fitsOnePage = FitsOnePage();
    const bool splitsBatches = m_pageCount > 1 && SplitsBatches();
    // A second page is half as large as the first, and for a picture or two both are in the driver. So a page with
    // little room left starts afresh as soon as much of it is out of use, such as when a window has closed, and the
    // next window finds room on it.
    const bool nearlyFull = m_page && FreeArea() < m_page->width * m_page->height * kRoomKept;
    const bool mostlyIdle = IdleArea() > PageArea() * kIdleShare;
    if (pageWanted || splitsBatches || (nearlyFull && mostlyIdle)) {
        // Pictures that take less than a page may still not fit on one; the next picture tells.
        const int repacked = m_pageCount > 1 && fitsOnePage ? m_usedArea : std::numeric_limits<int>::max();
        StartAfresh(!pageWanted);
        m_unpackedArea = repacked;
    }
    ++m_picture;
    m_usedArea = 0;
}

void PictureCache::StartAfresh(bool keepPicturesInUse) {
    // A sprite with a texture of its own shares no page, so it need not be drawn again with the rest. What the last
    // picture drew from the pages is copied onto the new ones, which is far quicker than rasterising it again; where a
    // renderer lacks the old pages, everything is drawn again.
    const auto dropped = [&](const auto& entry) {
        return !entry.second.own && !(keepPicturesInUse && entry.second.lastPicture == m_picture);
    };
    std::erase_if(m_sprites, dropped);
    std::erase_if(m_glyphs, dropped);
    // The old pages stay only as long as the new ones copy from them, and only in the driver.
    for (const std::shared_ptr<Texture>& page : m_pages) page->retired = true;
    m_page = nullptr;
    m_pages.clear();
    m_skyline.clear();
    m_pageCount = 0;
    m_keptArea = 0;
    m_white = {};
    // The tallest first, so that the skyline stays even.
    std::vector<Entry*> moved;
    for (auto& [key, entry] : m_sprites) {
        if (entry.onPage) moved.push_back(&entry);
    }
    for (auto& [key, entry] : m_glyphs) {
        if (entry.onPage) moved.push_back(&entry);
    }
    std::ranges::stable_sort(moved, [](const Entry* a, const Entry* b) {
        return std::pair{a->spot.height, a->spot.width} > std::pair{b->spot.height, b->spot.width};
    });
    for (Entry* entry : moved) MoveOnto(*entry);
}

void PictureCache::MoveOnto(Entry& entry) {
    const Texture& old = *entry.patch.texture;
    const Spot from = entry.spot;
    const auto [left, top] = Place(from.width, from.height);
    // A change the driver has not had yet still holds the pixels, or says where they are copied from.
    Texture::Region region =
        from.change >= old.changesLetGo
            ? old.changes.at(from.change - old.changesLetGo)
            : Texture::Region{.from = entry.patch.texture, .fromLeft = from.left, .fromTop = from.top};
    region.left = left;
    region.top = top;
    region.width = from.width;
    region.height = from.height;
    entry.spot = {left, top, from.width, from.height, m_page->changesLetGo + m_page->changes.size(), from.drawnRows};
    m_page->changes.push_back(std::move(region));
    entry.patch.texture = m_page;
    entry.patch.uv = UvOf(entry.spot);
    m_keptArea += entry.area;
}

template <class Key, class Draw>
const Patch& PictureCache::Lookup(std::map<Key, Entry>& entries, const Key& key, Draw draw) {
    const auto [place, isNew] = entries.try_emplace(key);
    Entry& entry = place->second;
    if (isNew) {
        if (const auto rasterizer = Runtime::Current().Find<Rasterizer>()) entry.patch = draw(*rasterizer);
        // Only what shares the pages counts towards starting them afresh.
        entry.onPage = entry.patch.texture && entry.patch.texture == m_page;
        if (entry.onPage) {
            entry.area = static_cast<int>(entry.patch.bounds.Size().x * entry.patch.bounds.Size().y);
            entry.spot = m_packed;
        }
        m_keptArea += entry.area;
    }
    if (entry.lastPicture != m_picture) m_usedArea += entry.area;
    entry.lastPicture = m_picture;
    return entry.patch;
}

const Patch& PictureCache::SpritePatch(const SpriteRef& sprite, float density) {
    density = std::min(density * sprite->detail, kLargestSpriteSide / std::max(sprite->size.x, sprite->size.y));
    const int width = std::max(1, static_cast<int>(std::lround(sprite->size.x * density)));
    if (m_noted && !m_sprites.contains({sprite, width})) {
        if (std::ranges::find(*m_noted, std::pair{sprite, width}) == m_noted->end()) {
            m_noted->emplace_back(sprite, width);
        }
        static const Patch nothing;
        return nothing;
    }
    std::shared_ptr<Texture> ownTexture;
    const Patch& found = Lookup(m_sprites, {sprite, width}, [&](Rasterizer& rasterizer) {
        return SpriteFrom(*sprite, rasterizer.DrawSvg(sprite->svg, width), ownTexture);
    });
    if (ownTexture) m_sprites.at({sprite, width}).own = std::move(ownTexture);
    return found;
}

Patch PictureCache::SpriteFrom(const Sprite& sprite, Texture picture, std::shared_ptr<Texture>& own) {
    if (picture.pixels.empty()) return {};
    const Vector2 pixels{picture.width, picture.height};
    const bool shares = std::max(pixels.x, pixels.y) <= LargestSharedSide();
    if (!shares) own = std::make_shared<Texture>(std::move(picture));
    // The height was rounded up to whole pixels, so the drawing may end within the last row.
    const float drawnShare = Clamp01(sprite.size.y * pixels.x / sprite.size.x / pixels.y);
    Patch patch = shares ? Pack(picture, drawnShare * pixels.y) : Patch{own, {{0, drawnShare}, {1, 0}}};
    patch.bounds = {{}, pixels};
    return patch;
}

void PictureCache::NoteNewSprites() {
    m_noted.emplace();
}

bool PictureCache::RasteriseNoted(Rasterizer& rasterizer) {
    std::vector<std::pair<SpriteRef, int>> noted;
    if (m_noted) noted = std::move(*m_noted);
    m_noted.reset();
    if (noted.empty()) return false;
    // Rasterising takes far longer than anything else in a picture, and the renderer's threads wait meanwhile.
    std::vector<SvgToDraw> drawings;
    for (const auto& [sprite, width] : noted) {
        drawings.push_back({sprite->svg, width, width * sprite->size.y / std::max(sprite->size.x, 1.f)});
    }
    std::exception_ptr failure;
    std::vector<Texture> pictures = DrawSvgs(rasterizer, drawings, failure);
    // The new pictures are packed the tallest first: a large one met last would find no row left with room for it.
    std::vector<std::size_t> order(noted.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) {
        return std::pair{pictures[i].height, pictures[i].width};
    });
    // A window that brings more than the pages have room for would otherwise need a third page beside the two in the
    // driver. Where the pictures in use fit on one page with the new ones, the pages start afresh first: the pictures
    // in use are copied across, not rasterised again, and the picture is drawn again from the new page. Else the one
    // further page is made as high as the new pictures that are left over need, and a little higher.
    std::vector<std::pair<int, int>> shared;
    for (const std::size_t i : order) {
        const Texture& picture = pictures[i];
        if (!picture.pixels.empty() && std::max(picture.width, picture.height) <= LargestSharedSide()) {
            shared.emplace_back(picture.width + 2 * kGutter, picture.height + 2 * kGutter);
        }
    }
    const int pagesBefore = m_pageCount;
    if (PagesAfter(shared, false) > 2) {
        if (PagesAfter(shared, true) == 1) {
            StartAfresh(true);
        } else {
            for (int height = PageSide() / 2; height <= PageSide(); height += kPageHeightStep) {
                if (PagesAfter(shared, false, height) > 2) continue;
                // With room for what the window brings in the next few pictures.
                m_laterPageHeight = std::min(PageSide(), height + PageSide() / 8);
                break;
            }
        }
    }
    for (const std::size_t i : order) {
        const auto& [sprite, width] = noted[i];
        std::shared_ptr<Texture> ownTexture;
        Lookup(m_sprites, {sprite, width},
               [&](Rasterizer&) { return SpriteFrom(*sprite, std::move(pictures[i]), ownTexture); });
        if (ownTexture) m_sprites.at({sprite, width}).own = std::move(ownTexture);
    }
    m_laterPageHeight = 0;
    // Where the new pictures took a page more and all that this picture draws fits on one, packed the tallest first,
    // the pages start afresh at once, before the driver has the page made for them: else that page would stay beside
    // the first for as long as the window is open. The pictures just packed are moved across with their pixels.
    if (m_pageCount > std::max(pagesBefore, 1) && PagesAfter({}, true) == 1) StartAfresh(true);
    // As when met one at a time, a sprite whose rasterising failed is drawn as nothing, and the failure is told.
    if (failure) std::rethrow_exception(failure);
    return true;
}

const Patch& PictureCache::GlyphPatch(char32_t letter, float size, float outline) {
    const float sizeSteps = std::round(std::min(size, kLargestGlyph) * kGlyphSteps);
    const float outlineSteps = std::round(std::min(outline, kLargestGlyph / 8) * kGlyphSteps);
    return Lookup(m_glyphs, {letter, int(sizeSteps), int(outlineSteps)}, [&](Rasterizer& rasterizer) {
        const GlyphPicture glyph = rasterizer.DrawGlyph(letter, sizeSteps / kGlyphSteps, outlineSteps / kGlyphSteps);
        if (glyph.coverage.pixels.empty()) return Patch{};
        const Texture picture = WhiteFromCoverage(glyph.coverage);
        Patch patch = Pack(picture, static_cast<float>(picture.height));
        const Vector2 corner{glyph.left - 1, glyph.top + 1 - picture.height};
        patch.bounds = {corner, corner + Vector2{picture.width, picture.height}};
        return patch;
    });
}

const Patch& PictureCache::WhitePatch() {
    if (!m_white.texture || m_white.texture != m_page) m_white = Pack(Blank(2, 2, 0xFF), 2);
    return m_white;
}

Patch PictureCache::Pack(const Texture& picture, float drawnRows) {
    const auto [left, top] = Place(picture.width + 2 * kGutter, picture.height + 2 * kGutter);
    m_packed = {left,
                top,
                picture.width + 2 * kGutter,
                picture.height + 2 * kGutter,
                m_page->changesLetGo + m_page->changes.size(),
                drawnRows};
    AddWithGutter(picture, *m_page, left + kGutter, top + kGutter);
    return {m_page, UvOf(m_packed)};
}

Rect PictureCache::UvOf(const Spot& spot) const {
    const Vector2 page{m_page->width, m_page->height};
    const Vector2 corner{spot.left + kGutter, spot.top + kGutter};
    return {Vector2{corner.x, corner.y + spot.drawnRows} / page,
            Vector2{corner.x + static_cast<float>(spot.width - 2 * kGutter), corner.y} / page};
}

std::optional<std::pair<std::size_t, int>> PictureCache::Lowest(const std::vector<Skyline>& skyline, int pageWidth,
                                                                int pageHeight, int width, int height) {
    // The lowest place along the skyline where it fits: the page fills from the top, with little room lost between
    // pictures of different heights. A ragged skyline has its lowest spot anywhere, and a wide picture put there
    // would leave on either side a width too narrow for the next, so for one of those, among places nearly as low the
    // leftmost is taken, and what is left of the width stays in one piece on the right.
    if (width > pageWidth) return std::nullopt;
    // The top of the picture put at the start of a stretch, where it fits there.
    const auto topAt = [&](std::size_t first) -> std::optional<int> {
        const int left = skyline[first].left;
        int top = 0;
        for (std::size_t next = first; next < skyline.size() && skyline[next].left < left + width; ++next) {
            top = std::max(top, skyline[next].top);
        }
        return top + height <= pageHeight ? std::optional{top} : std::nullopt;
    };
    std::size_t end = 0;
    while (end < skyline.size() && skyline[end].left + width <= pageWidth) ++end;
    std::optional<int> lowest;
    for (std::size_t first = 0; first < end; ++first) {
        if (const auto top = topAt(first); top && (!lowest || *top < *lowest)) lowest = top;
    }
    if (!lowest) return std::nullopt;
    const int asLow = *lowest + (width > pageWidth / kWideShare ? pageHeight / kAsLowShare : 0);
    for (std::size_t first = 0; first < end; ++first) {
        if (const auto top = topAt(first); top && *top <= asLow) return std::pair{first, *top};
    }
    return std::nullopt;
}

void PictureCache::Claim(std::vector<Skyline>& skyline, std::size_t first, int top, int width, int height) {
    const int left = skyline[first].left;
    // The picture's stretch replaces what it covers; one partly covered keeps the rest of its width.
    std::size_t end = first;
    while (end < skyline.size() && skyline[end].left < left + width) ++end;
    const Skyline& last = skyline[end - 1];
    const int lastRight = last.left + last.width;
    const int lastTop = last.top;
    skyline.erase(skyline.begin() + static_cast<std::ptrdiff_t>(first),
                  skyline.begin() + static_cast<std::ptrdiff_t>(end));
    auto at = skyline.insert(skyline.begin() + static_cast<std::ptrdiff_t>(first), Skyline{left, top + height, width});
    if (lastRight > left + width) skyline.insert(at + 1, Skyline{left + width, lastTop, lastRight - left - width});
    // Neighbours at the same height become one stretch.
    for (std::size_t i = 1; i < skyline.size();) {
        if (skyline[i - 1].top == skyline[i].top) {
            skyline[i - 1].width += skyline[i].width;
            skyline.erase(skyline.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

std::pair<int, int> PictureCache::Place(int width, int height) {
    const auto best = m_page ? Lowest(m_skyline, m_page->width, m_page->height, width, height) : std::nullopt;
    if (!best) {
        m_page = std::make_shared<Texture>(
            Texture{.width = PageSide(), .height = NewPageHeight(m_pageCount, height, m_laterPageHeight)});
        m_skyline = {{0, 0, m_page->width}};
        m_pages.push_back(m_page);
        ++m_pageCount;
        return Place(width, height);
    }
    const auto [first, top] = *best;
    const int left = m_skyline[first].left;
    Claim(m_skyline, first, top, width, height);
    return {left, top};
}

int PictureCache::PagesAfter(const std::vector<std::pair<int, int>>& sizes, bool afresh, int laterPageHeight) const {
    std::vector<std::pair<int, int>> packed;
    if (afresh) {
        // As the pages start afresh: the pictures drawn in this picture, the tallest first.
        const auto addInUse = [&](const auto& entries) {
            for (const auto& [key, entry] : entries) {
                if (entry.onPage && entry.lastPicture == m_picture)
                    packed.emplace_back(entry.spot.width, entry.spot.height);
            }
        };
        addInUse(m_sprites);
        addInUse(m_glyphs);
        std::ranges::sort(packed, [](const auto& a, const auto& b) {
            return std::pair{a.second, a.first} > std::pair{b.second, b.first};
        });
    }
    packed.insert(packed.end(), sizes.begin(), sizes.end());
    // Plain white comes back onto the new page.
    if (afresh) packed.emplace_back(2 + 2 * kGutter, 2 + 2 * kGutter);
    const int pageWidth = PageSide();
    int pages = afresh ? 0 : m_pageCount;
    int pageHeight = !afresh && m_page ? m_page->height : 0;
    std::vector<Skyline> skyline = afresh ? std::vector<Skyline>{} : m_skyline;
    for (const auto& [width, height] : packed) {
        auto best = Lowest(skyline, pageWidth, pageHeight, width, height);
        if (!best) {
            pageHeight = NewPageHeight(pages, height, laterPageHeight);
            ++pages;
            skyline = {{0, 0, pageWidth}};
            best = Lowest(skyline, pageWidth, pageHeight, width, height);
            if (!best) continue;
        }
        Claim(skyline, best->first, best->second, width, height);
    }
    return pages;
}

int PictureCache::PageArea() {
    return PageSide() * PageSide();
}

bool PictureCache::FitsOnePage() const {
    return m_usedArea < PageArea() * kRepackedShare && m_usedArea < m_unpackedArea;
}

bool PictureCache::SplitsBatches() const {
    // Once what was drawn would fit on one page, a second goes at once rather than when the window that needed it
    // has closed.
    return FitsOnePage() || IdleArea() > std::min(m_keptArea / 2, PageArea() / 4);
}

int PictureCache::FreeArea() const {
    if (!m_page) return 0;
    int area = 0;
    for (const Skyline& stretch : m_skyline) area += (m_page->height - stretch.top) * stretch.width;
    return area;
}

}  // namespace ringside
