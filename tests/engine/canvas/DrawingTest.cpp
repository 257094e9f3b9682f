#include "engine/assets/Element.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/drawing/Rasterizer.h"
#include "engine/input/Screen.h"
#include "engine/render/Drawing.h"
#include "engine/scene/Templates.h"
#include "support/CanvasTest.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace ringside {
namespace {

/// Draws rectangles of the drawing's shape, of a grey as light as their width but for the green, which counts the rows,
/// and remembers the widths that it was asked for: a drawing drawn in bands once, for its first band.
struct RecordingRasterizer final : Rasterizer {
    Texture DrawSvg(std::string_view svg, int width) override {
        Record(width);
        return Picture(svg, width);
    }
    Texture DrawSvgBand(std::string_view svg, int width, int band, int bands) override {
        if (band == 0) Record(width);
        {
            const std::scoped_lock lock{mutex};
            ++bandsDrawn[{width, bands}];
        }
        return BandOf(Picture(svg, width), band, bands);
    }
    void Record(int width) {
        if (sideBySide) {
            // Long enough for the others to take theirs meanwhile.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            const std::scoped_lock lock{mutex};
            threads.insert(std::this_thread::get_id());
            widths.push_back(width);
        } else {
            widths.push_back(width);
        }
    }
    static Texture Picture(std::string_view svg, int width) {
        const auto attribute = [&](std::string_view name) {
            const std::size_t at = svg.find(name) + name.size();
            return std::stof(std::string{svg.substr(at, svg.find('"', at) - at)});
        };
        const int height = static_cast<int>(std::lround(width * attribute(R"( height=")") / attribute(R"( width=")")));
        Texture picture{
            .width = width,
            .height = height,
            .pixels = std::vector<std::uint8_t>(std::size_t(width) * height * 4, static_cast<std::uint8_t>(width))};
        for (std::size_t pixel = 0; pixel < picture.pixels.size() / 4; ++pixel) {
            picture.pixels[pixel * 4 + 1] = static_cast<std::uint8_t>(pixel / width);
        }
        return picture;
    }
    float Advance(char32_t) override { return 0.5f; }
    GlyphPicture DrawGlyph(char32_t, float size, float) override {
        const int side = static_cast<int>(size);
        return {{side, side, Texture::Format::Coverage, std::vector<std::uint8_t>(side * side)}};
    }

    bool DrawsSvgsSideBySide() const override { return sideBySide; }

    std::vector<int> widths;
    /// How many bands were drawn, by the width and the number of bands of the drawing.
    std::map<std::pair<int, int>, int> bandsDrawn;
    bool sideBySide = false;
    std::mutex mutex;
    std::set<std::thread::id> threads;
};

/// The textures that the picture draws from.
std::set<const Texture*> TexturesOf(const Frame& frame) {
    std::set<const Texture*> textures;
    for (const QuadBatch& batch : frame.batches) textures.insert(batch.style.texture.get());
    return textures;
}

class CanvasDrawingTest : public CanvasTest {
protected:
    CanvasDrawingTest() {
        runtime->Provide<Rasterizer>(rasterizer);
        AddResource("UI/Atlas/Test/coin.svg", R"(<svg width="100" height="100"/>)");
        AddResource("UI/Atlas/Test/frame.svg", R"(<svg width="60" height="60" data-border="20"><rect/></svg>)");
    }

    /// Squares of their own, drawn at their native size: at 540x960, one of size 800 takes 400 pixels of a page of
    /// 1024.
    static std::string Squares(const std::string& name, int count, int size) {
        std::string nodes;
        for (int i = 0; i < count; ++i) {
            const std::string sprite = fmt::format("Test/{}{}", name, i);
            AddResource("UI/Atlas/" + sprite + ".svg", fmt::format(R"(<svg width="{0}" height="{0}"/>)", size));
            nodes += fmt::format(R"(<node size="{}"><Image sprite="{}"/></node>)", size, sprite);
        }
        return nodes;
    }

    /// Two windows that each fill most of the page, the second closed, and the coin at `coinSize` over them.
    void ShowTwoWindowsAndACoin(int coinSize) {
        Screen::FitWindow(540, 960);
        Show(R"(<node name="first" rect="fill">)" + Squares("first", 4, 800) + R"(</node>
                <node name="next" rect="fill" active="false">)" +
             Squares("next", 3, 800) +
             fmt::format(R"(</node>
                <node size="{}" position="0 700"><Image sprite="Test/coin"/></node>)",
                         coinSize));
    }

    /// Closes the first window, and opens the next a picture later.
    void GoOnToTheNextWindow() {
        Named("first").SetActive(false);
        ComposeFrame();
        Named("next").SetActive(true);
    }

    /// Shows what is kept and a window, then closes that window and opens another in the same picture, with sprites
    /// rasterised side by side: the other's first picture. A square of size 1004 takes 502 pixels with its gutter,
    /// four to a page of 1024, and a page after the first is half as high.
    const Frame& ReplaceAWindow(const std::string& kept, const std::string& shut, const std::string& opened) {
        rasterizer->sideBySide = true;
        Screen::FitWindow(540, 960);
        Show(kept + R"(<node name="shut" rect="fill">)" + shut +
             R"(</node><node name="opened" rect="fill" active="false">)" + opened + "</node>");
        ComposeFrame();
        Named("shut").SetActive(false);
        Named("opened").SetActive(true);
        return ComposeFrame();
    }

    /// The window's first picture draws from one page started afresh, which the next picture keeps, and each of the
    /// `sprites` was rasterised once.
    void ExpectOnePageAfresh(const Frame& opened, std::size_t sprites) {
        const std::set<const Texture*> pages = TexturesOf(opened);
        EXPECT_EQ(pages.size(), 1u) << "what is in use and the new squares went onto one page afresh";
        EXPECT_EQ(TexturesOf(ComposeFrame()), pages) << "and stay there";
        EXPECT_EQ(rasterizer->widths.size(), sprites)
            << "each sprite once: " << fmt::format("{}", fmt::join(rasterizer->widths, " "));
    }

    /// What became of the coin, 50 pixels wide, when the page started afresh.
    struct Afresh {
        std::weak_ptr<const Texture> oldPage;
        std::shared_ptr<const Texture> newPage;
        /// Its change on each page, and its quad drawn from it.
        Texture::Region before, after;
        Quad drawnBefore, drawnAfter;
    };

    /// Closes the first of two windows that fill the page, under the coin, until the page starts afresh. A renderer
    /// has uploaded all of the first page, or there is none.
    Afresh CloseTheFirstWindowUntilThePageStartsAfresh(bool uploaded) {
        std::shared_ptr<const Texture> oldPage;
        const auto compose = [&] {
            const Frame& frame = ComposeFrame();
            if (!oldPage) oldPage = frame.batches.back().style.texture;
            if (uploaded) {
                oldPage->uploaded = true;
                oldPage->changesUploaded = oldPage->changesLetGo + oldPage->changes.size();
            }
            return frame;
        };
        const auto coinOn = [](const Texture& page) {
            const auto coin = std::ranges::find(page.changes, 52, &Texture::Region::width);
            return coin == page.changes.end() ? Texture::Region{} : *coin;
        };
        ShowTwoWindowsAndACoin(100);
        Frame frame = compose();
        Afresh afresh{oldPage, nullptr, coinOn(*oldPage), {}, frame.quads.back(), {}};
        Named("first").SetActive(false);
        for (int picture = 0; picture < 3 && !afresh.newPage; ++picture) {
            frame = compose();
            if (frame.batches.at(0).style.texture != oldPage) afresh.newPage = frame.batches[0].style.texture;
        }
        if (!afresh.newPage) return afresh;
        afresh.after = coinOn(*afresh.newPage);
        afresh.drawnAfter = frame.quads.back();
        return afresh;
    }

    std::shared_ptr<RecordingRasterizer> rasterizer = std::make_shared<RecordingRasterizer>();
};

/// Where a quad's corners lie, in pixels from the corner of the change on its page that holds them.
std::vector<Vector2> TexelsOf(const Quad& quad, const Texture& page, const Texture::Region& change) {
    std::vector<Vector2> texels;
    for (const QuadVertex& corner : quad) {
        texels.push_back(corner.uv * Vector2{page.width, page.height} - Vector2{change.left, change.top});
    }
    return texels;
}

float AreaOf(const std::vector<ShapePiece>& pieces) {
    float twice = 0;
    for (const ShapePiece& piece : pieces) {
        const Vector2 a = piece[2].position - piece[0].position;
        const Vector2 b = piece[3].position - piece[1].position;
        twice += std::abs(a.x * b.y - a.y * b.x);
    }
    return twice / 2;
}

TEST(ImageShapeTest, FillsCoverTheirShareFromTheRightPlace) {
    const struct {
        Fill fill;
        float amount;
        Sides border;
        Rect covered;
    } cases[] = {
        {Fill::None, 0, {{10, 10}, {10, 10}}, {{0, 0}, {200, 100}}},
        {Fill::None, 1, {{300, 0}, {300, 0}}, {{0, 0}, {200, 100}}},
        {Fill::Left, 0.25f, {}, {{0, 0}, {50, 100}}},
        {Fill::Left, 0.05f, {{10, 10}, {10, 10}}, {{0, 0}, {10, 100}}},
        {Fill::Top, 0.5f, {{10, 10}, {10, 10}}, {{0, 50}, {200, 100}}},
        {Fill::Clockwise, 0.25f, {}, {{100, 50}, {200, 100}}},
        {Fill::Counterclockwise, 0.5f, {}, {{0, 0}, {100, 100}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const auto pieces = ImageShape{{{0, 0}, {200, 100}}, {800, 40}, c.border, 1, c.fill, c.amount}.Pieces();
        EXPECT_NEAR(AreaOf(pieces), c.covered.Size().x * c.covered.Size().y, 0.1);
        const Rect allowed{c.covered.min - 0.01f, c.covered.max + 0.01f};
        for (const ShapePiece& piece : pieces) {
            for (const ShapeCorner& corner : piece) EXPECT_TRUE(allowed.Contains(corner.position));
        }
    }
}

TEST_F(CanvasDrawingTest, SpritesGiveTheirNativeSizeAndMistakesAreNamed) {
    Show(R"(<node name="icon" size="10"><Image sprite="test/FRAME"/></node>)");
    Get<Image>("icon").SetNativeSize();
    EXPECT_EQ(Get<RectTransform>("icon").Size(), Vector2(60, 60));
    EXPECT_FALSE(LoadSprite("Test/missing"));
    EXPECT_THROW(Show(R"(<node><Image sprite="Test/missing"/></node>)"), ContentError);
}

TEST_F(CanvasDrawingTest, EverySpriteOfTheGameHasRoomBetweenItsBorders) {
    for (const SpriteRef& sprite : LoadSpriteFolder("UI")) {
        const Vector2 middle = sprite->size - sprite->border.Sum();
        EXPECT_TRUE(middle.x >= 0 && middle.y >= 0) << sprite->name;
    }
}

TEST_F(CanvasDrawingTest, AScreenIsOneBatchRasterisedOnceAtItsDensity) {
    Screen::FitWindow(540, 960);
    Show(R"(<node rect="fill"><Image/></node>
            <node size="900"><Image sprite="Test/frame"/></node>
            <node size="200"><Text text="Hi" outline="3"/></node>
            <node name="coin" size="200"><Image sprite="Test/coin"/></node>
            <node size="400" position="0 3000"><Image sprite="Test/coin"/></node>
            <node size="400"><CanvasGroup alpha="0"/><Image sprite="Test/coin"/></node>)");
    EXPECT_TRUE(rasterizer->widths.empty()) << "nothing is rasterised before a picture is drawn";
    EXPECT_EQ(ComposeFrame().batches.size(), 1u);
    EXPECT_EQ(ComposeFrame().quads.size(), 1u + 9 + 4 + 1);

    Named("coin").SetLocalScale(Vector3{1.1f});
    ComposeFrame();
    EXPECT_EQ(rasterizer->widths, (std::vector{30, 100}));
}

TEST_F(CanvasDrawingTest, OnlyAnOpaquePlainRectangleOverTheWholeScreenCoversIt) {
    Screen::FitWindow(540, 960);
    const std::pair<std::string, std::optional<int>> cases[] = {
        {R"(<node rect="fill"><Image color="#2B93DE"/></node>)", 0},
        {R"(<node size="3000"><Image/></node>)", 0},
        {R"(<node rect="fill"><Image/></node><node size="100"><Image/></node>)", 0},
        {R"(<node size="100"><Image/></node><node rect="fill"><Image/></node>)", 1},
        {R"(<node rect="fill"><Image color="#2B93DEF0"/></node>)", std::nullopt},
        {R"(<node rect="fill"><CanvasGroup alpha="0.99"/><Image/></node>)", std::nullopt},
        {R"(<node rect="fill"><Image sprite="Test/coin"/></node>)", std::nullopt},
        {R"(<node rect="fill" inset="0 0 1 0"><Image/></node>)", std::nullopt},
        {R"(<node size="3000" rotation="0 0 10"><Image/></node>)", std::nullopt},
        {R"(<node rect="fill"><Image fill="Left" fillAmount="0.5"/></node>)", std::nullopt},
    };
    for (const auto& [nodes, cover] : cases) {
        Show(R"(<node name="case" rect="fill">)" + nodes + "</node>");
        const Frame& frame = ComposeFrame();
        EXPECT_EQ(frame.cover ? std::optional(frame.cover->quad) : std::nullopt, cover) << nodes;
        Destroy(Named("case"));
        Step();
    }
}

TEST_F(CanvasDrawingTest, OnlyADarkEnoughPlainVeilOverTheWholeScreenDimsIt) {
    Screen::FitWindow(540, 960);
    const std::pair<std::string, bool> cases[] = {
        {R"(<node rect="fill" inset="-400"><Image color="#0B1030B8"/></node>)", true},
        {R"(<node rect="fill"><CanvasGroup alpha="0.5"/><Image color="#0B1030"/></node>)", false},
        {R"(<node rect="fill"><Image color="#0B103080"/></node>)", false},
        {R"(<node rect="fill" inset="0 0 1 0"><Image color="#0B1030B8"/></node>)", false},
        {R"(<node rect="fill"><Image sprite="Test/coin" color="#FFFFFFB8"/></node>)", false},
        {R"(<node rect="fill"><Image/></node>)", false},
    };
    for (const auto& [nodes, dimmed] : cases) {
        Show(R"(<node name="case" rect="fill">)" + nodes + "</node>");
        EXPECT_EQ(ComposeFrame().dimmed, dimmed) << nodes;
        Destroy(Named("case"));
        Step();
    }
}

TEST_F(CanvasDrawingTest, ASoftSpriteIsRasterisedAtItsShareOfThePixelsAndDrawnAtFullSize) {
    Screen::FitWindow(540, 960);
    AddResource("UI/Atlas/Test/glow.svg", R"(<svg width="100" height="100" data-detail="0.25"/>)");
    Show(R"(<node size="400" position="-300 0"><Image sprite="Test/glow"/></node>
            <node size="400" position="300 0"><Image sprite="Test/coin"/></node>)");
    const Frame& frame = ComposeFrame();
    EXPECT_EQ(rasterizer->widths, (std::vector{50, 200}));
    ASSERT_EQ(frame.quads.size(), 2u);
    const auto extent = [](const Quad& quad) { return quad[2].position - quad[0].position; };
    EXPECT_EQ(extent(frame.quads[0]), extent(frame.quads[1]));

    for (const std::string detail : {"0", "1.5", "soft"}) {
        SCOPED_TRACE(detail);
        const std::string path = "Test/bad" + std::to_string(detail.size());
        AddResource("UI/Atlas/" + path + ".svg", R"(<svg width="10" height="10" data-detail=")" + detail + R"("/>)");
        EXPECT_THROW(LoadSprite(path), ContentError);
    }
}

TEST_F(CanvasDrawingTest, PicturesOutOfUseDoNotSplitBatchesForLong) {
    Show(R"(<node size="100"><Image sprite="Test/coin"/></node><node name="label" size="0"><Text text="AB"/></node>)");
    int splitPictures = 0;
    std::set<std::shared_ptr<const Texture>> pages;
    for (float size = 200; size < 400; ++size) {
        Get<Text>("label").SetFontSize(size);
        const Frame& frame = ComposeFrame();
        splitPictures += frame.batches.size() > 1;
        for (const QuadBatch& batch : frame.batches) pages.insert(batch.style.texture);
    }
    // A full page starts afresh with what is drawn, which it takes from the old one.
    EXPECT_GT(pages.size(), 2u) << "the page never filled up";
    EXPECT_EQ(std::ranges::count(rasterizer->widths, 100), 1);
    EXPECT_LT(splitPictures, 30);
}

TEST_F(CanvasDrawingTest, PicturesAfterABusyOneKeepRoomOnlyForWhatTheyDraw) {
    // A long text in a window: a quad for each letter.
    Show(R"(<node size="100"><Image sprite="Test/coin"/></node>
            <node name="window" size="1000 1900"><Text wrap="true" fontSize="10" text=")" +
         std::string(3000, 'x') + R"("/></node>)");
    const std::size_t busy = ComposeFrame().quads.size();
    ASSERT_GT(busy, 2000u);

    Named("window").SetActive(false);
    ComposeFrame();
    const Frame& after = ComposeFrame();
    EXPECT_EQ(after.quads.size(), 1u);
    EXPECT_LE(after.quads.capacity() * sizeof(Quad), 64u * 1024) << "the room of the busy picture is kept";

    Named("window").SetActive(true);
    EXPECT_EQ(ComposeFrame().quads.size(), busy);
}

TEST_F(CanvasDrawingTest, SpritesNewToAPictureAreRasterisedSideBySideAndDrawnAsTheNextPictureDrawsThem) {
    rasterizer->sideBySide = true;
    Screen::FitWindow(540, 960);
    Show(R"(<node name="label" size="400 100" position="0 600"><Text text="AB"/></node>)" + Squares("square", 6, 200) +
         R"(<node size="300 90" position="0 -600"><Image sprite="Test/frame"/></node>)");
    const Frame first = ComposeFrame();
    EXPECT_EQ(rasterizer->widths.size(), 7u) << "each once";
    EXPECT_GT(rasterizer->threads.size(), 1u);
    const Frame& next = ComposeFrame();
    EXPECT_EQ(rasterizer->widths.size(), 7u);
    ASSERT_EQ(first.quads.size(), next.quads.size()) << "nothing is left of the picture that only noted them";
    for (std::size_t quad = 0; quad < first.quads.size(); ++quad) {
        for (std::size_t corner = 0; corner < 4; ++corner) {
            EXPECT_EQ(first.quads[quad][corner].uv, next.quads[quad][corner].uv) << quad;
            EXPECT_EQ(first.quads[quad][corner].position, next.quads[quad][corner].position) << quad;
        }
    }
    ASSERT_EQ(first.batches.size(), 1u);
    EXPECT_EQ(next.batches.size(), 1u);
}

TEST_F(CanvasDrawingTest, ALargeSpriteNewToAPictureIsRasterisedInBandsSideBySideAndStackedInOrder) {
    rasterizer->sideBySide = true;
    Screen::FitWindow(540, 960);
    // 400 pixels square, and a small one of 50.
    Show(Squares("big", 1, 800) + R"(<node size="100" position="0 700"><Image sprite="Test/coin"/></node>)");
    ComposeFrame();
    EXPECT_EQ(rasterizer->widths.size(), 2u) << "each once";
    ASSERT_EQ(rasterizer->bandsDrawn.size(), 1u) << "only the large one in bands";
    const auto& [drawing, drawn] = *rasterizer->bandsDrawn.begin();
    EXPECT_EQ(drawing.first, 400);
    EXPECT_GT(drawing.second, 2);
    EXPECT_EQ(drawn, drawing.second) << "each band once";
    EXPECT_GT(rasterizer->threads.size(), 1u);

    const Texture& page = *ComposeFrame().batches.at(0).style.texture;
    const auto big = std::ranges::find(page.changes, 402, &Texture::Region::width);
    ASSERT_NE(big, page.changes.end());
    ASSERT_EQ(big->pixels.size(), 402u * 402 * 4);
    for (int row = 0; row < 400; ++row) {
        // Inside the gutter, the green of the row's first pixel.
        ASSERT_EQ(big->pixels[((row + 1) * 402 + 1) * 4 + 1], static_cast<std::uint8_t>(row)) << row;
    }
}

TEST_F(CanvasDrawingTest, TexturesNewToAPictureOnTheCanvasAndInTheSceneAreRasterisedSideBySideAndDrawnInIt) {
    rasterizer->sideBySide = true;
    Screen::FitWindow(540, 960);
    // Particles draw their sprites' own textures, at the sprites' native sizes: 40 and 48 in the scene, 24 and 32 on
    // the canvas.
    std::string world, canvas;
    for (const int size : {24, 32, 40, 48}) {
        AddResource(fmt::format("UI/Atlas/Test/dot{}.svg", size),
                    fmt::format(R"(<svg width="{0}" height="{0}"/>)", size));
        (size < 40 ? canvas : world) +=
            fmt::format(R"(<node><ParticleSystem sprite="Test/dot{}" burst="4" speed="0"/></node>)", size);
    }
    AddResource("Test/World.xml", R"(<node>
        <node tag="MainCamera" position="-8.5 2 8.5" rotation="15 135 0"><Camera orthographicSize="14.4"/></node>)" +
                                      world + "</node>");
    Instantiate("Test/World");
    Show(canvas);
    const Frame first = ComposeFrame();
    EXPECT_EQ(rasterizer->widths.size(), 4u) << "each once";
    EXPECT_GT(rasterizer->threads.size(), 1u);
    ASSERT_EQ(first.batches.size(), 4u);
    for (const QuadBatch& batch : first.batches) {
        ASSERT_TRUE(batch.style.texture) << "drawn in the picture that met it";
        EXPECT_EQ(batch.style.texture->width >= 40, batch.style.space == QuadStyle::Space::World);
        EXPECT_EQ(batch.count, 4);
    }
    ComposeFrame();
    EXPECT_EQ(rasterizer->widths.size(), 4u);
}

TEST_F(CanvasDrawingTest, PicturesOfMixedSizesFillAPageBeforeAnotherIsMade) {
    Screen::FitWindow(540, 960);
    // Four of 400 pixels in a square, and seven of 208 in the strips beside and below it: 90% of the page, which
    // rows of even heights cannot hold.
    Show(Squares("big", 4, 800) + Squares("small", 7, 416));
    EXPECT_EQ(TexturesOf(ComposeFrame()).size(), 1u);
}

TEST_F(CanvasDrawingTest, ALargePictureOnARaggedSkylineKeepsToTheLeftAndLeavesRoomBesideIt) {
    Screen::FitWindow(540, 960);
    // A row of squares of nearly one height, the lowest in the middle, and then a window's two large pictures, which
    // fit on the page only side by side.
    std::string row;
    for (const int size : {400, 380, 360, 390, 400}) row += Squares(fmt::format("row{}_", size), 1, size);
    Show(row + R"(<node name="window" active="false">)" + Squares("wheel", 1, 920) + Squares("disc", 1, 840) +
         "</node>");
    ASSERT_EQ(TexturesOf(ComposeFrame()).size(), 1u);
    Named("window").SetActive(true);
    EXPECT_EQ(TexturesOf(ComposeFrame()).size(), 1u) << "the first large picture split the width that was left";
}

TEST_F(CanvasDrawingTest, AClosedWindowLeavesRoomOnThePageForTheNextOne) {
    ShowTwoWindowsAndACoin(100);
    ASSERT_EQ(TexturesOf(ComposeFrame()).size(), 1u);
    const std::weak_ptr<const Texture> firstPage = ComposeFrame().batches.at(0).style.texture;

    GoOnToTheNextWindow();
    EXPECT_EQ(TexturesOf(ComposeFrame()).size(), 1u);
    EXPECT_TRUE(firstPage.expired()) << "the full page went before the next window needed another";
}

TEST_F(CanvasDrawingTest, APageStartedAfreshTakesThePixelsOfThePicturesInUseThatTheDriverHasNotHad) {
    const Afresh afresh = CloseTheFirstWindowUntilThePageStartsAfresh(false);
    ASSERT_TRUE(afresh.newPage) << "the page started afresh";
    EXPECT_EQ(std::ranges::count(rasterizer->widths, 50), 1) << "the coin was not rasterised again";
    EXPECT_EQ(afresh.newPage->changes.size(), 1u) << "the squares out of use stayed behind";
    ASSERT_EQ(afresh.before.pixels.size(), 52u * 52 * 4) << "the coin with a gutter of a pixel all round";
    EXPECT_EQ(afresh.after.pixels, afresh.before.pixels);
    EXPECT_FALSE(afresh.after.from);
    EXPECT_TRUE(afresh.oldPage.expired()) << "nothing is copied from the old page";
    // Measured against the two pages' sizes, which are the same.
    EXPECT_EQ(TexelsOf(afresh.drawnAfter, *afresh.newPage, afresh.after),
              TexelsOf(afresh.drawnBefore, *afresh.newPage, afresh.before));
}

TEST_F(CanvasDrawingTest, APageStartedAfreshHasTheDriverCopyThePicturesInUseFromTheOldPageAndKeepsItUntilThen) {
    Afresh afresh = CloseTheFirstWindowUntilThePageStartsAfresh(true);
    ASSERT_TRUE(afresh.newPage) << "the page started afresh";
    EXPECT_EQ(std::ranges::count(rasterizer->widths, 50), 1) << "the coin was not rasterised again";
    EXPECT_EQ(afresh.newPage->changes.size(), 1u) << "the squares out of use stayed behind";
    const Texture::Region& copied = afresh.after;
    ASSERT_TRUE(copied.from);
    EXPECT_EQ(copied.from, afresh.oldPage.lock());
    EXPECT_TRUE(copied.pixels.empty());
    EXPECT_EQ(std::tuple(copied.fromLeft, copied.fromTop, copied.width, copied.height),
              std::tuple(afresh.before.left, afresh.before.top, 52, 52));
    EXPECT_EQ(TexelsOf(afresh.drawnAfter, *afresh.newPage, copied),
              TexelsOf(afresh.drawnBefore, *copied.from, afresh.before));

    // The old page stays until the driver has the new one.
    const std::weak_ptr<const Texture> oldPage = afresh.oldPage;
    const std::shared_ptr<const Texture> newPage = afresh.newPage;
    afresh = {};
    ComposeFrame();
    EXPECT_FALSE(oldPage.expired());
    newPage->changesUploaded = newPage->changesLetGo + newPage->changes.size();
    ComposeFrame();
    EXPECT_TRUE(oldPage.expired());
}

TEST_F(CanvasDrawingTest, APageStartedAfreshKeepsTheLargeSpritesThatHaveTexturesOfTheirOwn) {
    ShowTwoWindowsAndACoin(1100);
    const std::weak_ptr<const Texture> firstPage = ComposeFrame().batches.at(0).style.texture;
    GoOnToTheNextWindow();
    ComposeFrame();
    ASSERT_TRUE(firstPage.expired()) << "the page started afresh";
    EXPECT_EQ(rasterizer->widths.size(), 8u) << "each window's squares and the large sprite, each once: "
                                             << fmt::format("{}", fmt::join(rasterizer->widths, " "));
}

TEST_F(CanvasDrawingTest, ASecondPageLastsOnePictureWhenWhatIsDrawnFitsOnOne) {
    Screen::FitWindow(540, 960);
    // Four squares fill the page but for strips too narrow for a fifth; one of them goes out of use, too little to
    // start the page afresh.
    Show(R"(<node name="old" rect="fill">)" + Squares("old", 1, 800) + R"(</node>)" + Squares("kept", 3, 800) +
         R"(<node name="new" rect="fill" active="false">)" + Squares("new", 1, 800) + R"(</node>)");
    ASSERT_EQ(TexturesOf(ComposeFrame()).size(), 1u);
    Named("old").SetActive(false);
    ComposeFrame();
    Named("new").SetActive(true);
    const std::set<const Texture*> pages = TexturesOf(ComposeFrame());
    ASSERT_EQ(pages.size(), 2u) << "the new square needs a second page";
    EXPECT_THAT(pages, testing::Contains(testing::Field(&Texture::height, 512))) << "half as high as the first";
    EXPECT_EQ(TexturesOf(ComposeFrame()).size(), 1u) << "the four in use go onto one page again";
}

TEST_F(CanvasDrawingTest, PicturesThatFillLessThanAPageButDoNotFitOnOneAreNotRedrawnInEveryPicture) {
    Screen::FitWindow(540, 960);
    // Five squares of 360 pixels take less than two thirds of a page of 1024, but only four of them fit on it.
    // Packing them afresh onto one page is tried once at most.
    Show(Squares("square", 5, 720));
    for (int picture = 0; picture < 10; ++picture) ComposeFrame();
    EXPECT_EQ(TexturesOf(ComposeFrame()).size(), 2u);
    EXPECT_LE(rasterizer->widths.size(), 10u) << "the two pages were started afresh in every picture";
}

TEST_F(CanvasDrawingTest, AWindowThatOverfillsThePagesStartsThemAfreshWhenWhatIsInUseFitsOnOne) {
    // The coin and the closed window's squares fill the page but for a strip too narrow for a square.
    const std::set<const Texture*> pages =
        TexturesOf(ReplaceAWindow(Squares("coin", 1, 200), Squares("shut", 3, 1004), Squares("opened", 3, 1004)));
    EXPECT_EQ(pages.size(), 1u) << "the coin and the new squares went onto one page afresh";
    EXPECT_EQ(rasterizer->widths.size(), 7u)
        << "each sprite once: " << fmt::format("{}", fmt::join(rasterizer->widths, " "));
}

TEST_F(CanvasDrawingTest, AWindowThatOverfillsThePageStartsItAfreshAtOnceWhenWhatIsInUseFitsOnOne) {
    // The closed window's squares leave no room for the new one, which would have a second page for a picture.
    ExpectOnePageAfresh(ReplaceAWindow(Squares("coin", 1, 200), Squares("shut", 3, 1004), Squares("opened", 1, 1004)),
                        5);
}

TEST_F(CanvasDrawingTest, AWindowThatOverfillsThePageStartsItAfreshWhenWhatIsInUseWithItFillsMostOfOne) {
    // Two squares kept along the top, and below them the small square of a closed window, too small a share of the
    // page to start it afresh by itself: the first new square goes beside it, and the second has no room left. With
    // all four squares in use, a second page would stay beside the first for as long as the window is open.
    ExpectOnePageAfresh(ReplaceAWindow(Squares("kept", 2, 1004), Squares("shut", 1, 404), Squares("opened", 2, 1004)),
                        5);
}

TEST_F(CanvasDrawingTest, AWindowThatOverfillsThePagesMakesOnlyOneMoreWhenWhatIsInUseTakesTwo) {
    // Three squares kept, and a window of three more and a small one: the small one would need a third page beside
    // a second of two squares.
    const std::set<const Texture*> pages =
        TexturesOf(ReplaceAWindow(Squares("kept", 3, 1004), "", Squares("big", 3, 1004) + Squares("small", 1, 400)));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_THAT(
        pages, testing::Contains(testing::Field(&Texture::height, testing::AllOf(testing::Gt(512), testing::Lt(1024)))))
        << "as high as the squares left over need, and a little higher";
    EXPECT_EQ(rasterizer->widths.size(), 7u)
        << "each sprite once: " << fmt::format("{}", fmt::join(rasterizer->widths, " "));
}

TEST_F(CanvasDrawingTest, ALargeSpriteKeepsItsOwnTextureWhileDrawnAndLetsGoOfItSoonAfter) {
    Screen::FitWindow(540, 960);
    Show(R"(<node name="large" size="1100"><Image sprite="Test/coin"/></node>
            <node name="small" size="100" position="0 700"><Image sprite="Test/coin"/></node>)");
    const auto textures = [] {
        std::vector<std::weak_ptr<const Texture>> seen;
        for (const QuadBatch& batch : ComposeFrame().batches) seen.push_back(batch.style.texture);
        return seen;
    };
    const auto drawn = textures();
    ASSERT_EQ(drawn.size(), 2u) << "the large sprite has a texture of its own";
    for (int picture = 0; picture < 200; ++picture) ComposeFrame();
    EXPECT_EQ(rasterizer->widths.size(), 2u) << "a sprite in use is rasterised once";

    Named("large").SetActive(false);
    ComposeFrame();
    EXPECT_FALSE(drawn[0].expired()) << "a sprite hidden for a moment keeps its texture";
    for (int picture = 0; picture < 100; ++picture) ComposeFrame();
    EXPECT_TRUE(drawn[0].expired()) << "the texture of a sprite out of use is let go, and the driver's copy with it";
    EXPECT_FALSE(drawn[1].expired()) << "the page stays";

    Named("large").SetActive(true);
    EXPECT_EQ(textures().size(), 2u);
    EXPECT_EQ(rasterizer->widths.size(), 3u);
}

TEST_F(CanvasDrawingTest, LargeSpritesOutOfUseAreKeptLongerWhileTheLastDrawnOfThemTakeLittleMemory) {
    Screen::FitWindow(540, 960);
    // Each has a texture of its own of 520 by 200 pixels, 416 kB; two are less than a MiB.
    std::string nodes;
    for (int i = 0; i < 3; ++i) {
        AddResource(fmt::format("UI/Atlas/Test/wide{}.svg", i), R"(<svg width="1040" height="400"/>)");
        nodes += fmt::format(R"(<node name="wide{0}" size="1040 400"><Image sprite="Test/wide{0}"/></node>)", i);
    }
    Show(nodes);
    ASSERT_EQ(TexturesOf(ComposeFrame()).size(), 3u);
    for (int i = 0; i < 3; ++i) {
        Named(fmt::format("wide{}", i)).SetActive(false);
        ComposeFrame();
    }
    for (int picture = 0; picture < 200; ++picture) ComposeFrame();
    for (int i = 0; i < 3; ++i) Named(fmt::format("wide{}", i)).SetActive(true);
    ComposeFrame();
    EXPECT_EQ(rasterizer->widths, (std::vector{520, 520, 520, 520})) << "only the one out of use the longest went";
}

TEST_F(CanvasDrawingTest, PixelsTheDriverHasAreLetGoAndDrawnAgainForARendererThatMissedThem) {
    Screen::FitWindow(540, 960);
    Show(R"(<node name="large" size="1100"><Image sprite="Test/coin"/></node>
            <node size="100" position="0 700"><Image sprite="Test/coin"/></node>)");
    // What a renderer tells a texture once it has uploaded it.
    const auto upload = [](const Frame& frame) {
        for (const QuadBatch& batch : frame.batches) {
            batch.style.texture->uploaded = true;
            batch.style.texture->changesUploaded =
                batch.style.texture->changesLetGo + batch.style.texture->changes.size();
        }
    };
    Frame frame = ComposeFrame();
    ASSERT_EQ(frame.batches.size(), 2u);
    const std::shared_ptr<const Texture> large = frame.batches[0].style.texture;
    const std::shared_ptr<const Texture> page = frame.batches[1].style.texture;
    ASSERT_FALSE(large->pixels.empty());
    ASSERT_FALSE(page->changes.empty());
    ComposeFrame();
    EXPECT_FALSE(large->pixels.empty()) << "nothing goes before the driver has it";
    EXPECT_FALSE(page->changes.empty());

    upload(frame);
    frame = ComposeFrame();
    EXPECT_TRUE(large->pixels.empty()) << "the large sprite's pixels are only in the driver";
    EXPECT_TRUE(page->changes.empty()) << "and so are the page's";
    EXPECT_EQ(frame.batches[0].style.texture, large);
    EXPECT_EQ(rasterizer->widths.size(), 2u);

    // A renderer that meets them after they were let go asks for them again.
    large->wanted = true;
    page->wanted = true;
    frame = ComposeFrame();
    ASSERT_EQ(frame.batches.size(), 2u);
    EXPECT_NE(frame.batches[0].style.texture, large);
    EXPECT_NE(frame.batches[1].style.texture, page);
    EXPECT_FALSE(frame.batches[0].style.texture->pixels.empty());
    EXPECT_FALSE(frame.batches[1].style.texture->changes.empty());
    EXPECT_EQ(rasterizer->widths.size(), 4u) << "both sprites are drawn again";
}

TEST_F(CanvasDrawingTest, AModelsTextureLetsGoOfThePixelsTheDriverHasAndIsDrawnAgainForARendererThatMissedThem) {
    const SpriteRef coin = LoadSpriteFile("UI/Atlas/Test/coin");
    const std::shared_ptr<const Texture> texture = SpriteTexture(coin);
    ASSERT_FALSE(texture->pixels.empty());
    EXPECT_EQ(SpriteTexture(coin), texture);
    EXPECT_FALSE(texture->pixels.empty()) << "nothing goes before the driver has it";

    texture->uploaded = true;
    EXPECT_EQ(SpriteTexture(coin), texture);
    EXPECT_TRUE(texture->pixels.empty() && texture->pixelsLetGo);
    EXPECT_EQ(rasterizer->widths.size(), 1u);

    texture->wanted = true;
    const std::shared_ptr<const Texture> again = SpriteTexture(coin);
    EXPECT_NE(again, texture);
    EXPECT_FALSE(again->pixels.empty());
    EXPECT_EQ(SpriteTexture(coin), again);
    EXPECT_EQ(rasterizer->widths.size(), 2u) << "drawn again once, for the renderer that asked";
}

TEST_F(CanvasDrawingTest, AButtonDarkensWhenPressedAndGreysItsImagesButNotItsPrice) {
    Show(R"(<node name="buy" size="200"><Image/><Button/><node><Text text="9" color="#FF0000"/></node></node>)");
    Press(kMiddle);
    EXPECT_LT(ComposeFrame().quads.at(0)[0].color.r, 230);
    Release(kMiddle);
    EXPECT_EQ(ComposeFrame().quads.at(0)[0].color.r, 255);

    Get<Button>("buy").SetInteractable(false);
    EXPECT_EQ(ComposeFrame().quads.at(0)[0].grey, 255);
    EXPECT_EQ(ComposeFrame().quads.at(1)[0].grey, 0);
}

}  // namespace

}  // namespace ringside
