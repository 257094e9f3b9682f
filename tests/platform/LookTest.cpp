#include "engine/render/Drawing.h"
#include "platform/Offscreen.h"
#include "platform/SurfaceView.h"
#include "support/GameTest.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

namespace ringside {
namespace {

/// The pictures are kept at a quarter of the game's width and height, each pixel the mean of four by four: a pixel
/// that a driver rounds the other way along an edge moves its mean by a few levels, while a change of colour, light or
/// shape moves many.
constexpr int kReduction = 4;
/// Levels in 255 by which a reduced pixel may differ, and the share of them that may differ by more, up to the most.
constexpr int kLevels = 3;
constexpr double kShareBeyond = 0.01;
constexpr int kMostLevels = 24;

/// Where the build links the pictures held, beside the folder of the programs.
std::filesystem::path LooksFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "looks";
}

Texture Reduced(const Texture& picture) {
    Texture reduced{picture.width / kReduction, picture.height / kReduction};
    reduced.pixels.resize(static_cast<std::size_t>(reduced.width) * reduced.height * 4);
    for (int y = 0; y < reduced.height; ++y) {
        for (int x = 0; x < reduced.width; ++x) {
            for (int channel = 0; channel < 3; ++channel) {
                int sum = 0;
                for (int dy = 0; dy < kReduction; ++dy) {
                    for (int dx = 0; dx < kReduction; ++dx) {
                        const int index = ((y * kReduction + dy) * picture.width + x * kReduction + dx) * 4 + channel;
                        sum += picture.pixels[static_cast<std::size_t>(index)];
                    }
                }
                const int mean = (sum + kReduction * kReduction / 2) / (kReduction * kReduction);
                reduced.pixels[static_cast<std::size_t>((y * reduced.width + x) * 4 + channel)] =
                    static_cast<std::uint8_t>(mean);
            }
            reduced.pixels[static_cast<std::size_t>((y * reduced.width + x) * 4 + 3)] = 255;
        }
    }
    return reduced;
}

std::optional<Texture> ReadPng(const std::filesystem::path& path) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> file{IMG_Load(path.c_str()), SDL_FreeSurface};
    if (!file) return std::nullopt;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba{
        SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
    Texture picture{rgba->w, rgba->h};
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        picture.pixels.insert(picture.pixels.end(), row, row + rgba->w * 4);
    }
    return picture;
}

/// A place in the heavy scene's tower of a world, after some play.
struct Place {
    std::string name;
    int world;
    /// Scrolled from the top of the tower.
    int down;
};

void PrintTo(const Place& place, std::ostream* out) {
    *out << place.name;
}

/// The scene of the game's pictures, drawn by the driver as the game draws it, against pictures held from before:
/// the ring above the lab, the rooms in the rock and another world's top. The canvas is left out, so that a change of
/// a text or a figure on the screen does not count; the scene's quads in the world are in.
class LookTest : public GameTest, public testing::WithParamInterface<Place> {
protected:
    Texture DrawScene(const Place& place) {
        Play("start playing\ngive tutorial");
        if (place.world > 1) Play(fmt::format("give world {}\nwait 5", place.world));
        Play("give rooms 8");
        for (int room = place.world * 100 + 1; room <= place.world * 100 + 8; ++room) {
            Play(fmt::format("give room {0} 50\ngive employee {0}", room));
        }
        Play(fmt::format("give employee {}\ngive employee {}\nwait 10", 1000 + place.world, 2000 + place.world));
        Play("drag 540 900 0 800 1\nwait 1");
        if (place.down > 0) Play(fmt::format("drag 540 1100 0 -{} 1\nwait 1", place.down));
        Frame frame = ComposeFrame();
        std::erase_if(frame.batches,
                      [](const QuadBatch& batch) { return batch.style.space == QuadStyle::Space::Screen; });
        frame.cover.reset();
        frame.dimmed = false;
        frame.sceneAsBefore = false;
        Offscreen offscreen;
        offscreen.Draw(frame);
        return Reduced(offscreen.Picture());
    }
};

TEST_P(LookTest, TheSceneLooksAsItDidUpToAFewLevelsAlongEdges) {
    const Place& place = GetParam();
    const Texture picture = DrawScene(place);
    const std::filesystem::path held = LooksFolder() / (place.name + ".png");
    // After a change meant to change the look: RINGSIDE_RENEW_LOOKS=1 writes the pictures held anew.
    if (std::getenv("RINGSIDE_RENEW_LOOKS")) WritePng(picture, held.string());

    const std::optional<Texture> before = ReadPng(held);
    ASSERT_TRUE(before) << "no picture held at " << held;
    ASSERT_EQ(before->width, picture.width);
    ASSERT_EQ(before->height, picture.height);
    int beyond = 0, most = 0;
    std::pair<int, int> where;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            int levels = 0;
            for (int channel = 0; channel < 3; ++channel) {
                const auto index = static_cast<std::size_t>((y * picture.width + x) * 4 + channel);
                levels = std::max(levels, std::abs(picture.pixels[index] - before->pixels[index]));
            }
            beyond += levels > kLevels;
            if (levels > most) {
                most = levels;
                where = {x, y};
            }
        }
    }
    const std::filesystem::path now = std::filesystem::temp_directory_path() / ("look-" + place.name + ".png");
    if (most > kLevels) WritePng(picture, now.string());
    EXPECT_LE(beyond, kShareBeyond * picture.width * picture.height) << "see " << now;
    EXPECT_LE(most, kMostLevels) << "at " << where.first << ", " << where.second << " of " << now;
}

INSTANTIATE_TEST_SUITE_P(Tower, LookTest,
                         testing::Values(Place{"ring", 1, 0}, Place{"rooms", 1, 1000}, Place{"world3-top", 3, 0}),
                         [](const testing::TestParamInfo<Place>& info) {
                             std::string name = info.param.name;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace ringside
