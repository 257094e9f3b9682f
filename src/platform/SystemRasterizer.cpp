#include "platform/SystemRasterizer.h"

#include <SDL_image.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <regex>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace ringside {
namespace {

constexpr const char* kMainFont = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";
constexpr const char* kChineseFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
/// The Chinese font has no bold cut, so its strokes are thickened by this share of the font size.
constexpr float kChineseEmbolden = 0.045f;
constexpr float kChineseScale = 0.94f;
/// A band of a drawing is drawn with this many rows of the bands above and below it.
constexpr int kBandOverlap = 8;

/// FreeType counts in 64ths of a pixel.
FT_Pos ToSubpixels(float pixels) {
    return std::lround(pixels * 64);
}

/// Copies rows that may be padded.
std::vector<std::uint8_t> CopyRows(const void* source, int rows, int rowBytes, int pitch) {
    std::vector<std::uint8_t> pixels(std::size_t(rows) * rowBytes);
    for (int y = 0; y < rows; ++y) {
        std::copy_n(static_cast<const std::uint8_t*>(source) + y * pitch, rowBytes, pixels.data() + y * rowBytes);
    }
    return pixels;
}

/// An attribute of a tag, its value the first group.
std::regex AttributeNamed(std::string_view name) {
    return std::regex(fmt::format(R"re(\s{}="([^"]*)")re", name));
}

/// The outer size of a drawing and the part of its own plane that fills it.
struct Root {
    /// Where the opening tag is in the drawing.
    std::size_t start = 0, length = 0;
    float width = 0, height = 0;
    std::array<float, 4> viewBox{};
};

/// The drawing's outer size and view box, where it gives both in plain numbers and the box has its proportions.
std::optional<Root> ReadRoot(std::string_view svg) {
    Root root;
    root.start = svg.find("<svg");
    const std::size_t end = svg.find('>', root.start);
    if (root.start == std::string_view::npos || end == std::string_view::npos) return std::nullopt;
    root.length = end - root.start;
    const std::string tag{svg.substr(root.start, root.length)};
    const auto numbers = [&](const char* name, std::span<float> into) {
        std::smatch found;
        if (!std::regex_search(tag, found, AttributeNamed(name))) return false;
        const std::string text = found[1];
        const char* at = text.data();
        const char* const last = text.data() + text.size();
        for (float& number : into) {
            while (at < last && (*at == ' ' || *at == ',')) ++at;
            const auto [next, error] = std::from_chars(at, last, number);
            if (error != std::errc{}) return false;
            at = next;
        }
        return at == last;
    };
    if (!numbers("width", std::span{&root.width, 1}) || !numbers("height", std::span{&root.height, 1}) ||
        !numbers("viewBox", root.viewBox) || root.width <= 0 || root.height <= 0 || root.viewBox[2] <= 0) {
        return std::nullopt;
    }
    const float across = root.viewBox[2] / root.width, down = root.viewBox[3] / root.height;
    if (std::abs(across - down) > 1e-4f * across) return std::nullopt;
    return root;
}

class SystemRasterizer final : public Rasterizer {
public:
    SystemRasterizer() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start.");
        m_library.reset(library);
        m_main.face = Open(kMainFont);
        if (!m_main.face) throw std::runtime_error(std::string("The font is not installed: ") + kMainFont);
        FT_Load_Char(m_main.face.get(), 'H', FT_LOAD_NO_SCALE);
        m_main.scale = kCapitalHeight * m_main.face->units_per_EM / m_main.face->glyph->metrics.height;
    }

    Texture DrawSvg(std::string_view svg, int width) override {
        SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        if (!source) return {};
        SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, 0);
        SDL_RWclose(source);
        if (!surface) return {};
        // Rounding may add a column to the width asked for.
        Texture picture{.width = std::min(surface->w, width), .height = surface->h};
        picture.pixels = CopyRows(surface->pixels, picture.height, picture.width * 4, surface->pitch);
        SDL_FreeSurface(surface);
        return picture;
    }

    /// Each drawing is read and rasterised on its own; only the fonts are shared.
    bool DrawsSvgsSideBySide() const override { return true; }

    /// The drawing is read again with its outer height and view box narrowed to the band's rows, at the same scale.
    Texture DrawSvgBand(std::string_view svg, int width, int band, int bands) override {
        const std::optional<Root> root = ReadRoot(svg);
        if (!root) return Rasterizer::DrawSvgBand(svg, width, band, bands);
        // As the whole is sized: by its width, the height rounded up to whole pixels.
        const float scale = static_cast<float>(width) / root->width;
        const int height = static_cast<int>(std::ceil(root->height * scale));
        const int first = BandTop(height, band, bands);
        const int end = BandTop(height, band + 1, bands);
        if (end <= first) return {};
        // Drawn with a few rows more on each side: the rasteriser's first and last rows, where it starts and stops
        // following the edges, can differ from those of the whole.
        const int top = std::max(0, first - kBandOverlap);
        const int rows = std::min(height, end + kBandOverlap) - top;
        const std::array<float, 4>& box = root->viewBox;
        const float perUnit = box[3] / root->height;
        std::string tag{svg.substr(root->start, root->length)};
        tag = std::regex_replace(tag, AttributeNamed("height"), fmt::format(R"( height="{}")", rows / scale));
        tag = std::regex_replace(tag, AttributeNamed("viewBox"),
                                 fmt::format(R"( viewBox="{} {} {} {}")", box[0], box[1] + top / scale * perUnit,
                                             box[2], rows / scale * perUnit));
        std::string drawing{svg};
        drawing.replace(root->start, root->length, tag);
        Texture picture = DrawSvg(drawing, width);
        if (picture.height < rows) return Rasterizer::DrawSvgBand(svg, width, band, bands);
        return RowsOf(std::move(picture), first - top, end - first);
    }

    float Advance(char32_t letter) override {
        const auto [place, isNew] = m_advances.try_emplace(letter);
        if (isNew && letter >= ' ') {
            const Font& font = FontFor(letter);
            if (FT_Load_Char(font.face.get(), letter, FT_LOAD_NO_SCALE) == 0) {
                place->second = font.scale * font.face->glyph->metrics.horiAdvance / font.face->units_per_EM;
            }
        }
        return place->second;
    }

    GlyphPicture DrawGlyph(char32_t letter, float size, float outline) override {
        const Font& font = FontFor(letter);
        FT_Face face = font.face.get();
        FT_Set_Char_Size(face, 0, ToSubpixels(size * font.scale), 0, 0);
        if (FT_Load_Char(face, letter, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
        if (const FT_Pos extra = ToSubpixels(size * font.embolden)) {
            FT_Outline_Embolden(&face->glyph->outline, extra);
            FT_Outline_Translate(&face->glyph->outline, -extra / 2, -extra / 2);
        }

        FT_Glyph glyph = nullptr;
        if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
        if (outline > 0) Grow(glyph, outline);
        GlyphPicture picture;
        if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
            const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
            const int width = static_cast<int>(drawn.bitmap.width);
            const int height = static_cast<int>(drawn.bitmap.rows);
            picture = {{width, height, Texture::Format::Coverage}, drawn.left, drawn.top};
            picture.coverage.pixels = CopyRows(drawn.bitmap.buffer, height, width, drawn.bitmap.pitch);
        }
        FT_Done_Glyph(glyph);
        return picture;
    }

private:
    using Face = std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)>;

    struct Font {
        Face face{nullptr, FT_Done_Face};
        float scale = 1;
        float embolden = 0;
    };

    Face Open(const char* path) const {
        FT_Face face = nullptr;
        FT_New_Face(m_library.get(), path, 0, &face);
        return {face, FT_Done_Face};
    }

    /// The Chinese font is large, so it is opened only when a letter needs it.
    const Font& FontFor(char32_t letter) {
        if (FT_Get_Char_Index(m_main.face.get(), letter) != 0) return m_main;
        if (!m_chinese.face) m_chinese = {Open(kChineseFont), kChineseScale, kChineseEmbolden};
        return m_chinese.face ? m_chinese : m_main;
    }

    void Grow(FT_Glyph& glyph, float pixels) const {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(m_library.get(), &stroker) != 0) return;
        FT_Stroker_Set(stroker, ToSubpixels(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }

    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> m_library{nullptr, FT_Done_FreeType};
    Font m_main;
    Font m_chinese;
    std::unordered_map<char32_t, float> m_advances;
};

}  // namespace

std::shared_ptr<Rasterizer> MakeSystemRasterizer() {
    return std::make_shared<SystemRasterizer>();
}

}  // namespace ringside
