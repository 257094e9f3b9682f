#include "engine/canvas/drawing/Rasterizer.h"
#include "engine/input/Screen.h"
#include "engine/render/Drawing.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "platform/GlWindow.h"
#include "platform/Offscreen.h"
#include "platform/gl/GlRenderer.h"
#include "support/EngineTest.h"

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace ringside {
namespace {

/// The whole 100 by 100 pixels in the colour of a texture's column at `u`, half way up.
Quad Filled(float u) {
    return Quad{
        {{{0, 0, 0}, {u, 0.5f}}, {{100, 0, 0}, {u, 0.5f}}, {{100, 100, 0}, {u, 0.5f}}, {{0, 100, 0}, {u, 0.5f}}}};
}

/// Draws 100 by 100 pixels, ten to a unit, on black.
class RendererTest : public EngineTest {
protected:
    void Show(const std::string& nodes) {
        const std::string name = "Test" + std::to_string(m_scenes++);
        AddResource("Scenes/" + name + ".xml",
                    R"(<scene><node tag="MainCamera"><Camera backgroundColor="#000"/></node>)" + nodes + "</scene>");
        Screen::SetSize(100, 100);
        LoadScene(name);
        offscreen.Draw(ComposeFrame());
    }

    /// The colour at a pixel counted from the lower left, as "#RGB".
    std::string At(int x, int y) const {
        const Texture picture = offscreen.Picture();
        const std::uint8_t* pixel = &picture.pixels[((picture.height - 1 - y) * picture.width + x) * 4];
        const auto digit = [&](int channel) { return (pixel[channel] + 8) / 17; };
        return fmt::format("#{:X}{:X}{:X}", digit(0), digit(1), digit(2));
    }

    /// A texture of these changes in one row, drawn once by this renderer, whose maker then lets go of them all, as
    /// a page does of what the driver has.
    std::shared_ptr<Texture> DrawnAndLetGo(std::vector<Texture::Region> changes) {
        auto texture = std::make_shared<Texture>(
            Texture{.width = static_cast<int>(changes.size()), .height = 1, .changes = std::move(changes)});
        Frame frame{.width = 100, .height = 100};
        frame.Add({.texture = texture}, Filled(0.5f));
        offscreen.Draw(frame);
        texture->changesLetGo = texture->changes.size();
        texture->changes.clear();
        return texture;
    }

    Offscreen offscreen;

private:
    int m_scenes = 0;
};

TEST_F(RendererTest, DrawsModelsInTheirOrderAndColours) {
    const std::string red = R"(<node><Model><box size="2" color="#F00" glow="1"/></Model></node>)";
    const std::string blue = R"(<box size="2" color="#00F" glow="1"/>)";
    const std::pair<std::string, const char*> cases[] = {
        {R"(<node position="0 0 3"><Model>)" + blue + "</Model></node>", "#F00"},
        {R"(<node position="0 0 3"><Model sortingOrder="9999">)" + blue + "</Model></node>", "#00F"},
        {R"(<node position="0 0 -3"><Model color="#FFFFFF55">)" + blue + R"(<box glow="1"/></Model></node>)", "#A05"},
        {R"(<node position="0 0 -3"><Model><plane color="#0F0" additive="true"/></Model></node>)", "#FF0"},
        {R"(<node position="0 0 -3" scale="-1 1 1"><Model><plane color="#0F0" glow="1"/></Model></node>)", "#0F0"},
        {R"(<node position="0 0 -3"><Model colors="a #0FF"><palette a="#000"/>
                <plane color="@a" shade="0.4" glow="1"/></Model></node>)",
         "#066"},
    };
    for (const auto& [other, color] : cases) {
        Show(red + other);
        EXPECT_EQ(At(50, 50), color) << other;
    }
}

TEST_F(RendererTest, AFadingFigureShowsOnlyItsNearestSurfaceOnceWithOrWithoutASweepOfLightOrATexture) {
    Show(R"(<node><Model><box size="2" color="#F00" glow="1"/><box size="2" at="0 0 3" color="#00F" glow="1"/>
            </Model></node>)");
    const auto white = std::make_shared<const Texture>(
        Texture{.width = 2, .height = 2, .pixels = std::vector<std::uint8_t>(16, 255), .mipmaps = true});
    for (const auto& texture : {std::shared_ptr<const Texture>{}, white}) {
        for (const Shader shader : {Shader::Lit, Shader::Sweep}) {
            Frame frame = ComposeFrame();
            for (MeshDraw& draw : frame.meshes) {
                draw.shader = shader;
                draw.tint.a = 0.5f;
                draw.texture = texture;
            }
            offscreen.Draw(frame);
            // Half the red box over black: neither the box behind nor the red twice, as when its depth drew colour.
            const std::string where = fmt::format("shader {}, textured {}", static_cast<int>(shader), !!texture);
            EXPECT_EQ(At(50, 50), "#800") << where;
        }
    }
}

TEST_F(RendererTest, OutlinesSurround) {
    Show(R"(<node position="2.05 2 0"><Model><box size="2" glow="1"/></Model></node>
            <node position="-2 -2 0"><Highlighter constant="true" constantColor="#F00"/>
                <Model><box size="2" round="0.2" color="#00F" glow="1"/></Model></node>)");
    EXPECT_EQ(At(70, 70), "#FFF");
    EXPECT_EQ(At(30, 30), "#00F");
    EXPECT_EQ(At(40, 30), "#F00");
}

TEST_F(RendererTest, ASolidSurfaceLeavesOutTheClearPlacesOfItsTextureAndOneSeenThroughKeepsThem) {
    // Clear but for a trace on the left half, white on the right.
    std::vector<std::uint8_t> pixels(8 * 4, 255);
    for (int x = 0; x < 4; ++x) pixels[x * 4 + 3] = 4;
    const auto texture =
        std::make_shared<const Texture>(Texture{.width = 8, .height = 1, .pixels = pixels, .mipmaps = true});
    // Over a red box: the solid plane leaves out even the trace, and the plane seen through blends it in.
    const std::string box = R"(<node position="0 0 15"><Model><box size="20" color="#F00" glow="1"/></Model></node>)";
    for (const bool seenThrough : {false, true}) {
        Show(box + fmt::format(R"(<node><Model><plane size="2" glow="1" alpha="{}"/></Model></node>)",
                               seenThrough ? 0.9 : 1));
        Frame frame = ComposeFrame();
        for (MeshDraw& draw : frame.meshes) {
            if (draw.radius < 5) draw.texture = texture;
        }
        offscreen.Draw(frame);
        const Texture picture = offscreen.Picture();
        const auto green = [&](int x) { return picture.pixels[(50 * picture.width + x) * 4 + 1]; };
        EXPECT_EQ(At(56, 50), seenThrough ? "#FEE" : "#FFF") << seenThrough;
        EXPECT_EQ(At(45, 50), "#F00") << seenThrough;
        EXPECT_EQ(green(45) > 0, seenThrough) << "the trace of white over the red box";
    }
}

/// The grey levels of the picture's pixels that are neither black nor white, with the rows they are in.
std::map<int, std::set<int>> InBetween(const Texture& picture) {
    std::map<int, std::set<int>> levels;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const int grey = picture.pixels[(y * picture.width + x) * 4 + 1];
            if (grey > 4 && grey < 251) levels[grey].insert(y);
        }
    }
    return levels;
}

TEST_F(RendererTest, ASlantedEdgeOfTheSceneIsSmoothedIntoARampButTheCanvasAndADimmedSceneAreNot) {
    // A white box whose top edge climbs gently across the middle, on black.
    const std::string slope =
        R"(<node position="0 -10 0" rotation="0 0 6"><Model><box size="20" glow="1"/></Model></node>)";
    Show(slope);
    const std::map<int, std::set<int>> smoothed = InBetween(offscreen.Picture());
    EXPECT_GE(smoothed.size(), 5u) << "more tones than the three that four samples a pixel can give";
    for (const auto& [grey, rows] : smoothed) {
        EXPECT_GE(*rows.begin(), 40) << grey;
        EXPECT_LE(*rows.rbegin(), 60) << grey << ": only along the edge";
    }

    Frame frame = ComposeFrame();
    frame.dimmed = true;
    offscreen.Draw(frame);
    EXPECT_TRUE(InBetween(offscreen.Picture()).empty());

    // A slanted square on the canvas keeps its hard edges: the smoothing is done before the canvas goes on.
    Show("");
    frame = ComposeFrame();
    const Color white{1, 1, 1, 1};
    frame.Add(
        {},
        Quad{{{{50, 0, 0}, {}, white}, {{100, 50, 0}, {}, white}, {{50, 100, 0}, {}, white}, {{0, 50, 0}, {}, white}}});
    offscreen.Draw(frame);
    EXPECT_EQ(At(50, 50), "#FFF");
    EXPECT_TRUE(InBetween(offscreen.Picture()).empty());
}

TEST_F(RendererTest, TheSmoothingReadsNothingBeyondThePicturesBorder) {
    // An upright edge from the bottom to the top has no staircase, so no row of it is smoothed, not even the rows at
    // the border, whose neighbours beyond it are not there.
    Show(R"(<node position="-10 0 0"><Model><box size="20" glow="1"/></Model></node>)");
    const Texture picture = offscreen.Picture();
    EXPECT_TRUE(InBetween(picture).empty());
    for (const int y : {0, 50, 99}) EXPECT_EQ(At(45, y) + At(55, y), "#FFF#000") << y;
}

TEST_F(RendererTest, ADimmedSceneKeepsItsDepth) {
    Show(R"(<node position="-2 -2 0"><Model><box size="2" color="#F00" glow="1"/></Model></node>
            <node position="-2 -2 3"><Model><box size="2" color="#00F" glow="1"/></Model></node>)");
    Frame frame = ComposeFrame();
    frame.dimmed = true;
    offscreen.Draw(frame);
    EXPECT_EQ(At(30, 30), "#F00");
}

TEST_F(RendererTest, EveryCopyOfAMeshIsDrawnBeyondOneCallsWorth) {
    Show(
        R"(<repeat count="100"><node position="${i / 10 - 4.95} 0 0"><Model><plane size="0.1 1" glow="1"/></Model></node></repeat>)");
    for (const int x : {0, 63, 64, 99}) EXPECT_EQ(At(x, 50), "#FFF") << x;
}

TEST_F(RendererTest, QuadsAreClippedSortedGreyedAndFollowTheirTexture) {
    const auto texture =
        std::make_shared<Texture>(Texture{.width = 1, .height = 2, .pixels = {255, 0, 0, 255, 0, 0, 255, 255}});
    const auto fullScreen = [](std::uint8_t grey) {
        return Quad{{{{0, 0, 0}, {0, 1}, {}, grey},
                     {{100, 0, 0}, {1, 1}, {}, grey},
                     {{100, 100, 0}, {1, 0}, {}, grey},
                     {{0, 100, 0}, {0, 0}, {}, grey}}};
    };
    Frame frame{.width = 100, .height = 100};
    frame.Add({.texture = texture, .order = 1, .clip = Rect{{0, 0}, {50, 100}}}, fullScreen(255));
    frame.Add({.texture = texture}, fullScreen(0));
    offscreen.Draw(frame);
    EXPECT_EQ(At(10, 90), "#444");
    EXPECT_EQ(At(90, 90), "#F00");
    EXPECT_EQ(At(90, 10), "#00F");

    texture->pixels[5] = 255;
    texture->changes.push_back({0, 1, 1, 1});
    offscreen.Draw(frame);
    EXPECT_EQ(At(90, 10), "#0FF");
}

TEST_F(RendererTest, QuadsAndMeshesBeyondWhatIndicesOfSixteenBitsCanNameAreDrawnWhole) {
    // The driver holds indices of 16 bits wherever they are enough: the last quad or triangle of more than they can
    // name is drawn as itself, over the whole picture, not as one nearer the start, which lies in a corner.
    const auto texture = std::make_shared<Texture>(Texture{.width = 1, .height = 1, .pixels = {0, 255, 0, 255}});
    const Quad corner{{{{0, 0, 0}, {0, 0}}, {{1, 0, 0}, {0, 0}}, {{1, 1, 0}, {0, 0}}, {{0, 1, 0}, {0, 0}}}};
    for (const int quads : {20000, 1}) {
        Frame frame{.width = 100, .height = 100};
        for (int quad = 1; quad < quads; ++quad) frame.Add({.texture = texture}, corner);
        frame.Add({.texture = texture}, Filled(0));
        offscreen.Draw(frame);
        EXPECT_EQ(At(50, 50), "#0F0") << quads << " quads";
    }

    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.resize(70000, MeshVertex{.position = {-1, -1, 0.5f}, .normal = {0, 0, -127, 0}, .glow = 255});
    for (const Vector2 point : {Vector2{-1, -1}, Vector2{-1, 3}, Vector2{3, -1}}) {
        mesh->vertices.push_back({.position = {point, 0.5f}, .normal = {0, 0, -127, 0}, .glow = 255});
    }
    mesh->indices = {70000, 70001, 70002};
    mesh->sections = {{.indexCount = 3}};
    mesh->parts.emplace_back();
    mesh->colors = {Color{1, 1, 1, 1}};
    Frame frame{.width = 100, .height = 100};
    frame.poses = {Matrix{1}};
    frame.palettes = mesh->colors;
    frame.meshes.push_back({.mesh = mesh, .shader = Shader::Unlit, .radius = 1});
    offscreen.Draw(frame);
    EXPECT_EQ(At(50, 50), "#FFF");
}

TEST_F(RendererTest, ACoverHidesTheSceneAndWhatIsDrawnBeforeItButNotWhatComesAfter) {
    Show(R"(<node><Model><box size="20" color="#F00" glow="1"/></Model></node>)");
    const auto square = [](float from, float to, Color color) {
        return Quad{{{{from, from, 0}, {}, color},
                     {{to, from, 0}, {}, color},
                     {{to, to, 0}, {}, color},
                     {{from, to, 0}, {}, color}}};
    };
    const Color blue{0, 0, 1, 1}, green{0, 1, 0, 1}, white{1, 1, 1, 1};
    Frame frame = ComposeFrame();
    offscreen.Draw(frame);
    EXPECT_EQ(At(50, 50), "#F00");

    frame.Add({}, square(0, 30, green));
    frame.Add({.order = 2}, square(70, 100, white));
    frame.Add({.order = 1}, square(0, 100, blue));
    frame.cover = Cover{2, 1};
    frame.Add({.order = 1, .clip = Rect{{40, 40}, {60, 60}}}, square(0, 100, green));
    const DrawStats covered = offscreen.Draw(frame);
    EXPECT_EQ(At(10, 10), "#00F");
    EXPECT_EQ(At(50, 50), "#0F0");
    EXPECT_EQ(At(90, 90), "#FFF");
    EXPECT_EQ(covered.drawCalls, 3);
}

TEST_F(RendererTest, APictureThatRasterisedNewSpritesShowsTheSceneBeforeOnceWhereTheCameraStandsStill) {
    Show(R"(<node name="Box"><Model><box size="2" color="#F00" glow="1"/></Model></node>)");
    Node& box = *FindNode("Box");
    // The box goes, and each picture says that it rasterised new sprites.
    const auto picture = [&](Vector3 boxAt, Vector3 cameraMoves = {}) {
        box.SetLocalPosition(boxAt);
        Frame frame = ComposeFrame();
        frame.view = glm::translate(frame.view, cameraMoves);
        frame.sceneAsBefore = true;
        offscreen.Draw(frame);
        return At(50, 50);
    };
    constexpr Vector3 kAway{30, 0, 0};
    EXPECT_EQ(picture(kAway), "#F00") << "the scene of the picture before";
    EXPECT_EQ(picture(kAway), "#000") << "never two in a row";
    EXPECT_EQ(picture({}), "#000") << "and again after one drawn";
    EXPECT_EQ(picture({}), "#F00");

    EXPECT_EQ(picture(kAway, {0.02f, 0, 0}), "#F00") << "a camera that moved a fifth of a pixel";
    picture(kAway);
    EXPECT_EQ(picture({}, {0.1f, 0, 0}), "#F00") << "a camera that moved a pixel";
    box.SetLocalPosition(kAway);
    offscreen.Draw(ComposeFrame());
    Frame covered = ComposeFrame();
    covered.Add({}, Filled(0.5f));
    covered.cover = Cover{0};
    offscreen.Draw(covered);
    EXPECT_EQ(picture({}), "#F00") << "after a picture that drew no scene";
    ComposeFrame();
    EXPECT_EQ(picture(kAway), "#000") << "after a frame composed but not drawn";
}

TEST_F(RendererTest, ASceneDrawnAgainOnlyWhereItChangedIsThePictureDrawnWhole) {
    // A slanted box that stays, one far off, one that moves with its outline, a see-through one over them, and a
    // sprite in the world: shading, smoothed edges, depth and blending in order all meet where things change.
    Show(R"(<node name="Still" rotation="0 0 20"><Model><box size="2.5" color="#F00"/></Model></node>
            <node name="Far" position="-3.8 -3.8 0"><Model><box size="1" color="#00F"/></Model></node>
            <node name="Moving" position="-3 1 0" rotation="30 40 0"><Highlighter constant="true" constantColor="#FF0"/>
                <Model><box size="1.5" round="0.3" color="#0F0"/></Model></node>
            <node name="Glass" position="0.5 0.5 -2"><Model color="#FFFFFF66"><box size="3" color="#0FF"/></Model>
            </node>)");
    Node& moving = *FindNode("Moving");
    const auto sprite = std::make_shared<const Texture>(
        Texture{.width = 2,
                .height = 2,
                .pixels = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 255, 255, 255, 0},
                .mipmaps = true});
    const auto quadAt = [](Vector2 at) {
        return Quad{{{{at.x, at.y, -1}, {0, 1}},
                     {{at.x + 2, at.y, -1}, {1, 1}},
                     {{at.x + 2, at.y + 2, -1}, {1, 0}},
                     {{at.x, at.y + 2, -1}, {0, 0}}}};
    };
    // A second sprite of the same batch, where given, lies so that the box of both holds the far one.
    const auto withSprite = [&](Vector2 at, std::optional<Vector2> second = std::nullopt) {
        Frame frame = ComposeFrame();
        const QuadStyle style{.texture = sprite, .space = QuadStyle::Space::World, .depthTest = true};
        frame.Add(style, quadAt(at));
        if (second) frame.Add(style, quadAt(*second));
        return frame;
    };
    const auto tinted = [&](std::size_t draw, Color tint) {
        Frame frame = withSprite({2, -3});
        frame.meshes.at(draw).tint = tint;
        return frame;
    };
    const std::size_t still = 0;
    ASSERT_EQ(ComposeFrame().meshes.size(), 4u) << "the draws in the order of their nodes";
    const struct {
        const char* change;
        std::function<Frame()> frame;
        bool farOffDrawnAgain;
    } steps[] = {
        {"a sprite comes",
         [&] {
             return withSprite({2, -3});
         },
         false},
        {"nothing",
         [&] {
             return withSprite({2, -3});
         },
         false},
        {"one moves",
         [&] {
             moving.SetLocalPosition({-1.5f, 0.6f, 0});
             return withSprite({2, -3});
         },
         false},
        {"it moves onto the still one",
         [&] {
             moving.SetLocalPosition({0.2f, 0.1f, 0});
             return withSprite({2, -3});
         },
         false},
        {"the sprite moves under the glass",
         [&] {
             return withSprite({0.5f, -0.5f});
         },
         false},
        {"a second sprite comes",
         [&] {
             return withSprite({2, -4.9f}, Vector2{-4.9f, -2});
         },
         false},
        {"the first sprite moves beside the second",
         [&] {
             return withSprite({2.5f, -4.9f}, Vector2{-4.9f, -2});
         },
         false},
        {"the second goes",
         [&] {
             return withSprite({2.5f, -4.9f});
         },
         false},
        {"a still one's colour",
         [&] {
             return tinted(still, Color{0.5f, 1, 1, 1});
         },
         false},
        {"a still one fades",
         [&] {
             return tinted(still, Color{1, 1, 1, 0.5f});
         },
         false},
        {"one goes",
         [&] {
             moving.SetActive(false);
             return withSprite({2, -3});
         },
         false},
        {"it comes back",
         [&] {
             moving.SetActive(true);
             return withSprite({2, -3});
         },
         false},
    };
    // One picture after the other, each over the scene kept from the one before.
    std::vector<Frame> frames;
    std::vector<std::pair<Texture, DrawStats>> drawn;
    for (const auto& step : steps) {
        frames.push_back(step.frame());
        const DrawStats stats = offscreen.Draw(frames.back());
        drawn.emplace_back(offscreen.Picture(), stats);
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Then each whole, after a scene seen from elsewhere.
        Frame elsewhere = frames[i];
        elsewhere.view = glm::translate(elsewhere.view, Vector3{0.5f, 0, 0});
        offscreen.Draw(elsewhere);
        const DrawStats whole = offscreen.Draw(frames[i]);
        EXPECT_TRUE(drawn[i].first.pixels == offscreen.Picture().pixels) << steps[i].change;
        EXPECT_EQ(drawn[i].second.triangles == whole.triangles, steps[i].farOffDrawnAgain) << steps[i].change;
    }
}

// A draw that meets several areas is handed over once for each. Two small things that move in opposite corners, over
// two large still ones, would have the large ones drawn twice, past the frame's triangles.
TEST_F(RendererTest, ASceneDrawnAgainInAreasKeepsWithinTheFramesTriangles) {
    Show(R"(<node name="Back"><Model><sphere size="9" sides="96" color="#F00"/></Model></node>
            <node name="Front" position="0 0 -1"><Model><sphere size="8.5" sides="96" color="#0F0"/></Model></node>
            <node name="Low" position="-3.5 -3.5 0"><Model><box size="0.6" color="#00F"/></Model></node>
            <node name="High" position="3.5 3.5 0"><Model><box size="0.6" color="#FF0"/></Model></node>)");
    // The first picture came with the scene; one seen from elsewhere has the next drawn whole.
    Frame elsewhere = ComposeFrame();
    elsewhere.view = glm::translate(elsewhere.view, Vector3{0.5f, 0, 0});
    offscreen.Draw(elsewhere);
    const DrawStats whole = offscreen.Draw(ComposeFrame());
    ASSERT_GT(whole.triangles * 2, 30'000) << "the large ones must be more than half the budget";
    ASSERT_LT(whole.triangles, 30'000);
    for (const float step : {0.1f, 0.2f, 0.3f}) {
        FindNode("Low")->SetLocalPosition({-3.5f + step, -3.5f, 0});
        FindNode("High")->SetLocalPosition({3.5f - step, 3.5f, 0});
        const Frame frame = ComposeFrame();
        const DrawStats inAreas = offscreen.Draw(frame);
        const Texture picture = offscreen.Picture();
        EXPECT_LE(inAreas.triangles, 30'000) << step;
        // The same picture as the scene drawn whole.
        elsewhere = frame;
        elsewhere.view = glm::translate(elsewhere.view, Vector3{0.5f, 0, 0});
        offscreen.Draw(elsewhere);
        offscreen.Draw(frame);
        EXPECT_TRUE(picture.pixels == offscreen.Picture().pixels) << step;
    }
}

TEST_F(RendererTest, ATextureWithMipmapsDrawnSmallShowsTheMeanOfItsTexelsWithTheClearOnesAddingNoColour) {
    // Columns of opaque and of clear white, one texel wide, of odd sides so that each level leaves some out.
    constexpr int kSide = 45;
    std::vector<std::uint8_t> pixels(kSide * kSide * 4, 255);
    for (int texel = 1; texel < kSide * kSide; texel += 2) pixels[texel * 4 + 3] = 0;
    const auto texture = std::make_shared<const Texture>(
        Texture{.width = kSide, .height = kSide, .pixels = std::move(pixels), .mipmaps = true});
    const auto square = [](float from, float to, Color color) {
        return Quad{{{{from, from, 0}, {0, 1}, color},
                     {{to, from, 0}, {1, 1}, color},
                     {{to, to, 0}, {1, 0}, color},
                     {{from, to, 0}, {0, 0}, color}}};
    };
    Show("");
    Frame frame = ComposeFrame();
    frame.Add({}, square(0, 100, Color{1, 0, 0, 1}));
    // At a sixth of its size.
    frame.Add({.texture = texture}, square(40, 48, Color{1, 1, 1, 1}));
    offscreen.Draw(frame);
    // Half white over the red all across: the clear texels, white themselves, let the red through.
    for (int x = 40; x < 48; ++x) EXPECT_EQ(At(x, 44), "#F88") << x;
}

TEST_F(RendererTest, ATextureWithoutPixelsOfItsOwnIsMadeOfItsChangesInEveryRenderer) {
    // Two pixels side by side, put in one at a time, as on a page of sprites.
    const auto page = std::make_shared<Texture>(Texture{.width = 2, .height = 1});
    page->changes.push_back({0, 0, 1, 1, {255, 0, 0, 255}});
    Frame frame{.width = 100, .height = 100};
    frame.Add({.texture = page}, Filled(0.25f));
    offscreen.Draw(frame);
    EXPECT_EQ(At(50, 50), "#F00");

    page->changes.push_back({1, 0, 1, 1, {0, 0, 255, 255}});
    frame.quads.clear();
    frame.batches.clear();
    frame.Add({.texture = page}, Filled(0.75f));
    offscreen.Draw(frame);
    EXPECT_EQ(At(50, 50), "#00F") << "a later change is uploaded";

    Offscreen late;
    late.Draw(frame);
    const Texture picture = late.Picture();
    EXPECT_EQ(picture.pixels[(50 * 100 + 50) * 4 + 2], 255) << "a renderer that comes later gets every change";
    frame.quads.clear();
    frame.batches.clear();
    frame.Add({.texture = page}, Filled(0.25f));
    late.Draw(frame);
    EXPECT_EQ(late.Picture().pixels[(50 * 100 + 50) * 4], 255);
}

TEST_F(RendererTest, ARendererToldWhatItUploadedAsksAgainForWhatWasLetGoBeforeItHadIt) {
    const auto page = std::make_shared<Texture>(Texture{.width = 2, .height = 1});
    page->changes.push_back({0, 0, 1, 1, {255, 0, 0, 255}});
    page->changes.push_back({1, 0, 1, 1, {0, 0, 255, 255}});
    const auto picture = std::make_shared<Texture>(Texture{.width = 1, .height = 1, .pixels = {0, 255, 0, 255}});
    Frame frame{.width = 100, .height = 100};
    frame.Add({.texture = page}, Filled(0.75f));
    frame.Add({.texture = picture}, Filled(0.5f));
    offscreen.Draw(frame);
    EXPECT_TRUE(page->uploaded && picture->uploaded);
    EXPECT_EQ(page->changesUploaded, 2u);

    // Its maker lets go of the first change and of the picture's pixels.
    page->changes.erase(page->changes.begin());
    page->changesLetGo = 1;
    picture->pixels.clear();
    picture->pixelsLetGo = true;
    offscreen.Draw(frame);
    EXPECT_EQ(At(50, 50), "#0F0") << "the renderer that had them draws from the driver's copies";
    EXPECT_FALSE(page->wanted || picture->wanted);

    Offscreen late;
    late.Draw(frame);
    EXPECT_TRUE(page->wanted) << "a later renderer misses the first change";
    EXPECT_TRUE(picture->wanted) << "and the picture's pixels";
}

TEST_F(RendererTest, ARegionOfAnotherTexturesIsCopiedFromTheDriversCopyOfItWhereTheRendererHasIt) {
    // Blue at half its opacity, whose colour the driver holds multiplied by it.
    const auto drawn = DrawnAndLetGo({{0, 0, 1, 1, {255, 0, 0, 255}}, {1, 0, 1, 1, {0, 0, 255, 128}}});
    // One that no renderer has met yet, with its pixels still there.
    const auto unseen = std::make_shared<Texture>(Texture{.width = 1, .height = 1});
    unseen->changes.push_back({0, 0, 1, 1, {0, 255, 0, 255}});

    const auto page = std::make_shared<Texture>(Texture{.width = 2, .height = 1});
    page->changes.push_back({0, 0, 1, 1, {}, drawn, 1, 0});
    page->changes.push_back({1, 0, 1, 1, {}, unseen, 0, 0});
    Frame frame;
    for (const auto& [u, color] : {std::pair{0.25f, "#008"}, {0.75f, "#0F0"}}) {
        frame = {.width = 100, .height = 100};
        frame.Add({.texture = page}, Filled(u));
        offscreen.Draw(frame);
        EXPECT_EQ(At(50, 50), color) << u;
    }
    EXPECT_FALSE(page->wanted);

    Offscreen late;
    late.Draw(frame);
    EXPECT_TRUE(page->wanted) << "a later renderer lacks what was let go of the texture it is copied from";
}

TEST_F(RendererTest, ARetiredTextureLeavesTheDriverOnceCopiedFromUnlessThePictureDrawsIt) {
    const auto old = DrawnAndLetGo({{0, 0, 1, 1, {255, 0, 0, 255}}});
    const auto copyOfOld = [&] {
        auto texture = std::make_shared<Texture>(Texture{.width = 1, .height = 1});
        texture->changes.push_back({0, 0, 1, 1, {}, old, 0, 0});
        return texture;
    };

    // Drawn in the same picture as a copy from it, it stays.
    old->retired = true;
    const auto beside = copyOfOld();
    Frame frame{.width = 100, .height = 100};
    frame.Add({.texture = old}, Filled(0.5f));
    frame.Add({.texture = beside}, Filled(0.5f));
    offscreen.Draw(frame);
    EXPECT_EQ(At(50, 50), "#F00");
    const auto next = copyOfOld();
    frame = {.width = 100, .height = 100};
    frame.Add({.texture = next}, Filled(0.5f));
    offscreen.Draw(frame);
    EXPECT_EQ(At(50, 50), "#F00");
    EXPECT_FALSE(beside->wanted || next->wanted);

    // Only copied from, it goes with that picture: a later copy from it cannot be had, so that texture is drawn again.
    const auto late = copyOfOld();
    frame = {.width = 100, .height = 100};
    frame.Add({.texture = late}, Filled(0.5f));
    offscreen.Draw(frame);
    EXPECT_TRUE(late->wanted) << "the driver still holds the retired texture";
}

/// Draws each sprite as a pattern of its own, so that a picture taken from the wrong place shows.
struct PatternRasterizer final : Rasterizer {
    Texture DrawSvg(std::string_view svg, int width) override {
        ++drawn[width];
        Texture picture{.width = width, .height = width};
        for (int y = 0; y < width; ++y) {
            for (int x = 0; x < width; ++x) {
                const auto byte = [](std::size_t value) { return static_cast<std::uint8_t>(value % 256); };
                picture.pixels.insert(picture.pixels.end(),
                                      {byte(x * 37), byte(y * 59), byte(svg.size()), byte(y < width / 2 ? 255 : 160)});
            }
        }
        return picture;
    }
    float Advance(char32_t) override { return 0.5f; }
    GlyphPicture DrawGlyph(char32_t, float, float) override { return {}; }

    std::map<int, int> drawn;
};

TEST_F(RendererTest, APageStartedAfreshDrawsThePicturesThatItTookFromTheOldOneAsBefore) {
    const auto rasterizer = std::make_shared<PatternRasterizer>();
    runtime->Provide<Rasterizer>(rasterizer);
    // A coin and a stretched frame over a window of four squares that fill a page; at 540x960 the coin is 50 pixels.
    AddResource("UI/Atlas/Test/coin.svg", R"(<svg width="100" height="100"/>)");
    AddResource("UI/Atlas/Test/frame.svg", R"(<svg width="60" height="60" data-border="20"><rect/></svg>)");
    std::string squares;
    for (int i = 0; i < 4; ++i) {
        AddResource(fmt::format("UI/Atlas/Test/square{}.svg", i), R"(<svg width="1000" height="1000"/>)");
        squares += fmt::format(R"(<node size="1000"><Image sprite="Test/square{}"/></node>)", i);
    }
    AddResource("Scenes/Pages.xml", R"(<scene><node tag="MainCamera"><Camera backgroundColor="#000"/></node>
        <node size="1080 1920"><Canvas/>
            <node name="window" rect="fill" active="false">)" +
                                        squares + R"(</node>
            <node size="100" position="-200 700"><Image sprite="Test/coin"/></node>
            <node size="300 90" position="200 700"><Image sprite="Test/frame"/></node>
        </node></scene>)");
    Screen::FitWindow(540, 960);
    LoadScene("Pages");
    Step();
    const auto draw = [&] {
        const Frame& frame = ComposeFrame();
        offscreen.Draw(frame);
        return frame.batches.at(0).style.texture;
    };
    const std::shared_ptr<const Texture> firstPage = draw();
    const Texture before = offscreen.Picture();

    Node* window = SceneRoot().FindDescendant("window");
    window->SetActive(true);
    Step();
    ASSERT_EQ(draw(), firstPage) << "the squares fit on the page";
    window->SetActive(false);
    Step();
    draw();
    ASSERT_NE(draw(), firstPage) << "the page started afresh once the window had gone";
    EXPECT_TRUE(firstPage->retired) << "the old page is kept only to be copied from";
    EXPECT_EQ(rasterizer->drawn[50], 1) << "the coin was not rasterised again";
    EXPECT_TRUE(offscreen.Picture().pixels == before.pixels);
    draw();
    EXPECT_TRUE(offscreen.Picture().pixels == before.pixels) << "and once the old page has gone";
}

/// The software driver keeps the code that it prepares for each state of drawing in a folder, so that a new file there
/// says that a picture had it prepare more.
class WarmUpTest : public EngineTest {
protected:
    WarmUpTest() {
        setenv("MESA_SHADER_CACHE_DIR", folder.c_str(), 1);
        setenv("MESA_SHADER_CACHE_DISABLE", "false", 1);
    }
    ~WarmUpTest() override {
        unsetenv("MESA_SHADER_CACHE_DIR");
        unsetenv("MESA_SHADER_CACHE_DISABLE");
        std::filesystem::remove_all(folder);
    }

    /// Once the driver has stopped writing: it may write for a moment after it has closed.
    int FilesKept() const {
        const auto count = [&] {
            int files = 0;
            if (!std::filesystem::exists(folder)) return 0;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
                files += entry.is_regular_file();
            }
            return files;
        };
        int files = count();
        for (int settled = 0; settled < 3;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const int now = count();
            settled = now == files ? settled + 1 : 0;
            files = now;
        }
        return files;
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("ringside-driver-code-{}", getpid());
};

TEST_F(WarmUpTest, AfterItNoKindOfDrawHasTheDriverPrepareMore) {
    // Textures of other sizes than the warm-up's, on meshes solid, fading, seen through and outlined, and on quads
    // in the world and on the screen, clipped or not, in a scene drawn smoothed, dimmed and under a cover. As in the
    // game, what the scene draws has mipmaps, and every quad has a picture.
    std::vector<std::shared_ptr<const Texture>> textures{nullptr};
    for (const auto& [width, height] : {std::pair{16, 8}, {6, 10}, {32, 4}, {7, 33}}) {
        for (const bool mipmaps : {false, true}) {
            textures.push_back(std::make_shared<const Texture>(
                Texture{.width = width,
                        .height = height,
                        .pixels = std::vector<std::uint8_t>(std::size_t(width) * height * 4, 200),
                        .mipmaps = mipmaps}));
        }
    }
    AddResource("Scenes/Kinds.xml", R"(<scene><node tag="MainCamera"><Camera backgroundColor="#000"/></node>
        <node position="2 2 0"><Highlighter constant="true" constantColor="#F00"/><Model><box size="2"/></Model></node>
        <node position="-2 2 0"><Model color="#FFFFFF55"><box size="2"/></Model></node>
        <node position="2 -2 0"><Model><plane color="#0F0" additive="true"/></Model></node>
        <node position="-2 -2 0"><Model><box size="2" glow="1"/></Model></node></scene>)");
    Screen::SetSize(100, 100);
    LoadScene("Kinds");
    const Quad whole{{{{0, 0, 0}, {0, 1}}, {{100, 0, 0}, {1, 1}}, {{100, 100, 0}, {1, 0}}, {{0, 100, 0}, {0, 0}}}};
    const Quad inWorld{{{{-1, -1, 0}, {0, 1}}, {{1, -1, 0}, {1, 1}}, {{1, 1, 0}, {1, 0}}, {{-1, 1, 0}, {0, 0}}}};
    const auto drawEveryKind = [&](Offscreen& renderer) {
        for (const std::shared_ptr<const Texture>& texture : textures) {
            Frame frame = ComposeFrame();
            const auto inScene = !texture || texture->mipmaps ? texture : nullptr;
            for (MeshDraw& draw : frame.meshes) draw.texture = inScene;
            if (inScene) {
                frame.Add({.texture = inScene, .space = QuadStyle::Space::World}, inWorld);
                frame.Add({.texture = inScene, .space = QuadStyle::Space::World, .depthTest = true}, inWorld);
            }
            if (texture) {
                frame.Add({.texture = texture}, whole);
                frame.Add({.texture = texture, .clip = Rect{{10, 10}, {50, 50}}}, whole);
            }
            for (const bool dimmed : {false, true}) {
                frame.dimmed = dimmed;
                renderer.Draw(frame);
            }
            if (!texture) continue;
            frame.cover = Cover{static_cast<int>(frame.quads.size()) - 2};
            renderer.Draw(frame);
        }
    };
    // As in the game's window: a first picture, then the warm-up. The driver has written what it kept once it has
    // closed; a driver that opens again adds a file or two of its own, and from the third time on the same each
    // time.
    const auto filesAfter = [&](bool everyKind) {
        {
            Offscreen renderer;
            renderer.Draw(ComposeFrame());
            renderer.WarmUp(100, 100);
            if (everyKind) drawEveryKind(renderer);
        }
        return FilesKept();
    };
    const int first = filesAfter(false);
    ASSERT_GT(first, 0) << "the software driver keeps what it prepares in MESA_SHADER_CACHE_DIR";
    const int second = filesAfter(false);
    const int third = filesAfter(false);
    const int fourth = filesAfter(true);
    EXPECT_EQ(fourth - third, third - second);
}

/// Bytes that the process holds from its heap.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

TEST_F(RendererTest, OnceWarmTheDriversCompilerHoldsNothingEvenAfterAProgramMadeLater) {
    // The driver's compiler keeps some megabytes from the first program that it compiles until it is told to let go.
    constexpr std::size_t kLeftOver = 1 << 20;
    const auto heldByCompiler = [] {
        const std::size_t before = HeapInUse();
        glReleaseShaderCompiler();
        return before - std::min(before, HeapInUse());
    };
    Show(R"(<node><Model><box size="2" color="#F00"/></Model></node>)");
    offscreen.WarmUp(100, 100);
    offscreen.Draw(ComposeFrame());
    EXPECT_LT(heldByCompiler(), kLeftOver) << "after the warm-up";

    // The warm-up leaves out a textured model with a sweep of light, which is given its program when first drawn.
    const auto texture = std::make_shared<const Texture>(
        Texture{.width = 8, .height = 8, .pixels = std::vector<std::uint8_t>(8 * 8 * 4, 255), .mipmaps = true});
    Frame frame = ComposeFrame();
    for (MeshDraw& draw : frame.meshes) {
        draw.texture = texture;
        draw.shader = Shader::Sweep;
    }
    offscreen.Draw(frame);
    EXPECT_LT(heldByCompiler(), kLeftOver) << "after a program made later";
}

TEST_F(RendererTest, PlainMeshesDrawTheirOutlinesAndSweepsOfLightWithTheProgramOfTheirSurfaces) {
    // A program is some 1 MB in the driver, a state of drawing with one that it has some 150 KB.
    constexpr std::size_t kNoProgram = 512 << 10;
    const auto heldAfter = [&](const Frame& frame) {
        glReleaseShaderCompiler();
        const std::size_t before = HeapInUse();
        offscreen.Draw(frame);
        glReleaseShaderCompiler();
        return HeapInUse() - std::min(before, HeapInUse());
    };
    Show(R"(<node position="-2 0 0"><Model><box size="2" color="#00F" glow="1"/></Model></node>
            <node position="2 0 0"><Model><box size="2" color="#00E" glow="1"/></Model></node>)");
    // Both outlined, the left one with its band of light through its middle.
    Frame frame = ComposeFrame();
    ASSERT_EQ(frame.meshes.size(), 2u);
    frame.time = 0.7f;
    for (MeshDraw& draw : frame.meshes) draw.outline = Color{1, 0, 0, 1};
    auto& swept = frame.meshes[0].center.x < frame.meshes[1].center.x ? frame.meshes[0] : frame.meshes[1];
    swept.shader = Shader::Sweep;
    EXPECT_LT(heldAfter(frame), kNoProgram);
    EXPECT_NE(At(30, 50), "#00F") << "the sweep of light";
    EXPECT_EQ(At(70, 50), "#00E") << "no sweep where there is none";
    EXPECT_EQ(At(40, 50), "#F00");
    EXPECT_EQ(At(59, 50), "#F00");

    // What the program was told for one draw does not reach the next picture's.
    offscreen.Draw(ComposeFrame());
    EXPECT_EQ(At(30, 50), "#00F");
    EXPECT_EQ(At(40, 50), "#000");
}

/// A window's back buffer of 64 by 64 pixels.
class WindowDrawingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AddResource("Scenes/Test.xml", R"(<scene><node tag="MainCamera"><Camera backgroundColor="#000"/></node>
            <node position="-2 0 0"><Model><box size="2" color="#F00" glow="1"/></Model></node></scene>)");
        LoadScene("Test");
    }

    /// The colour of the back buffer at a pixel counted from the lower left, as "#RGB".
    static std::string At(int x, int y) {
        std::uint8_t pixel[4] = {};
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        const auto digit = [&](int channel) { return (pixel[channel] + 8) / 17; };
        return fmt::format("#{:X}{:X}{:X}", digit(0), digit(1), digit(2));
    }

    GlWindow window{GlWindow::Display::None};
    GlRenderer renderer;
};

TEST_F(WindowDrawingTest, APictureOfTheWindowsSizeGoesOnStraightAndANarrowerOneBetweenBars) {
    Screen::SetSize(64, 64);
    renderer.DrawOnWindow(ComposeFrame(), 64, 64);
    EXPECT_EQ(At(22, 32), "#F00");
    EXPECT_EQ(At(40, 32), "#000");

    Frame dimmed = ComposeFrame();
    dimmed.dimmed = true;
    renderer.DrawOnWindow(dimmed, 64, 64);
    EXPECT_EQ(At(22, 32), "#F00");
    EXPECT_EQ(At(40, 32), "#000");

    Screen::SetSize(32, 64);
    for (const bool dim : {false, true}) {
        Frame frame = ComposeFrame();
        frame.dimmed = dim;
        renderer.DrawOnWindow(frame, 64, 64);
        EXPECT_EQ(At(4, 32), "#112") << "the bar on the left, dimmed: " << dim;
        EXPECT_EQ(At(60, 32), "#112") << "the bar on the right, dimmed: " << dim;
        EXPECT_EQ(At(21, 32), "#F00") << dim;
        EXPECT_EQ(At(40, 32), "#000") << dim;
    }
}

TEST_F(WindowDrawingTest, APictureThatWarmsUpTheDriverLooksAsItWouldWithoutAndSoDoesTheNext) {
    const auto window = [] {
        std::vector<std::uint8_t> pixels(std::size_t(64) * 64 * 4);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(0, 0, 64, 64, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    };
    // Straight onto the window, dimmed, and between bars.
    for (const auto& [width, dimmed] : {std::pair{64, false}, {64, true}, {32, false}}) {
        Screen::SetSize(width, 64);
        Frame frame = ComposeFrame();
        frame.dimmed = dimmed;
        renderer.DrawOnWindow(frame, 64, 64);
        const std::vector<std::uint8_t> cold = window();

        GlRenderer warming;
        warming.WarmUpWithin(std::numeric_limits<double>::infinity());
        warming.DrawOnWindow(frame, 64, 64);
        ASSERT_TRUE(warming.IsWarm());
        EXPECT_EQ(window(), cold) << "while warming up, " << width << " wide, dimmed: " << dimmed;
        warming.DrawOnWindow(frame, 64, 64);
        EXPECT_EQ(window(), cold) << "after it, " << width << " wide, dimmed: " << dimmed;
    }
}

TEST_F(WindowDrawingTest, ARendererThatDrawsItsGameAloneLetsGoOfTheVerticesAndDrawsFromTheDriversCopy) {
    GlRenderer alone{Uploads::MeshData::LetGo};
    Screen::SetSize(64, 64);
    const Frame frame = ComposeFrame();
    const std::shared_ptr<const Mesh> mesh = frame.meshes.at(0).mesh;
    ASSERT_FALSE(mesh->vertices.empty());
    alone.DrawOnWindow(frame, 64, 64);
    EXPECT_EQ(mesh->vertices.capacity() + mesh->indices.capacity(), 0u) << "their memory given back, not only emptied";
    EXPECT_EQ(At(22, 32), "#F00");

    Frame empty = frame;
    empty.meshes.clear();
    alone.DrawOnWindow(empty, 64, 64);
    EXPECT_EQ(At(22, 32), "#000");
    alone.DrawOnWindow(frame, 64, 64);
    EXPECT_EQ(At(22, 32), "#F00") << "drawn again without its vertices";

    EXPECT_THROW(renderer.DrawOnWindow(frame, 64, 64), std::logic_error) << "a renderer that never had them";
}

TEST_F(WindowDrawingTest, ARendererThatDrawsItsGameAloneLetsGoOfAPagesPixelsOnceUploadedAndAnotherAsksForThemAgain) {
    GlRenderer alone{Uploads::MeshData::LetGo};
    Screen::SetSize(64, 64);
    // A page of a red and a green picture, which keeps no pixels of its own.
    const auto page = std::make_shared<Texture>(
        Texture{.width = 2,
                .height = 1,
                .changes = {{.left = 0, .top = 0, .width = 1, .height = 1, .pixels = {255, 0, 0, 255}},
                            {.left = 1, .top = 0, .width = 1, .height = 1, .pixels = {0, 255, 0, 255}}}});
    Frame frame{.width = 64, .height = 64};
    frame.Add({.texture = page}, Quad{{{{0, 0, 0}, {0.25f, 0.5f}},
                                       {{64, 0, 0}, {0.25f, 0.5f}},
                                       {{64, 64, 0}, {0.25f, 0.5f}},
                                       {{0, 64, 0}, {0.25f, 0.5f}}}});
    alone.DrawOnWindow(frame, 64, 64);
    EXPECT_EQ(At(32, 32), "#F00");
    EXPECT_TRUE(page->changes[0].pixels.empty() && page->changes[1].pixels.empty())
        << "held only by the driver before the page sees them uploaded";
    EXPECT_EQ(page->changesUploaded, 2u);
    alone.DrawOnWindow(frame, 64, 64);
    EXPECT_EQ(At(32, 32), "#F00") << "drawn again from the driver's copy";

    EXPECT_FALSE(page->wanted);
    renderer.DrawOnWindow(frame, 64, 64);
    EXPECT_TRUE(page->wanted) << "a renderer that never had them";
}

}  // namespace
}  // namespace ringside
