/*
 * Holds the system rasterizer to its own plain results: it draws a set of small SVGs whole, one at
 * a time, and takes those pictures as the reference. One test then draws the same SVGs from
 * several threads through one shared rasterizer and expects identical bytes. The other draws them
 * in horizontal bands, joins the bands from the top down and allows a small difference in each
 * byte.
 */
#include "platform/SystemRasterizer.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace ringside {
namespace {

/// Gradients, curves, strokes and see-through fills, so that each drawing takes a while and reads much of the SVG.
std::vector<std::string> Drawings() {
    std::vector<std::string> svgs;
    for (int i = 0; i < 6; ++i) {
        // The index goes into every placeholder, so no two drawings are alike and a mix-up between
        // them shows. For i = 2 the glow starts at #54C21C, the corner radius is 5, the curve's
        // first control point is at y = 14 and the circle's centre at x = 26.
        svgs.push_back(
            fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="48" viewBox="0 0 64 48">
  <defs><radialGradient id="glow" cx="0.4" cy="0.3" r="0.7">
    <stop offset="0" stop-color="#{0}4C{1}1C"/><stop offset="1" stop-color="#102030" stop-opacity="0.4"/>
  </radialGradient></defs>
  <rect x="2" y="2" width="60" height="44" rx="{2}" fill="url(#glow)" stroke="#FFF" stroke-width="1.5"/>
  <path d="M8 40 C 20 {3}, 44 44, 56 8" fill="none" stroke="#F8C040" stroke-width="3" stroke-linecap="round"/>
  <circle cx="{4}" cy="24" r="9" fill="#E04060" fill-opacity="0.6"/>
</svg>)svg",
                        "1357AE"[i], "9B2F60"[i], 3 + i, 4 + 5 * i, 12 + 7 * i));
    }
    return svgs;
}

TEST(SystemRasterizerTest, DrawsOnSeveralThreadsAtOnceWhatItDrawsOneAtATime) {
    const auto rasterizer = MakeSystemRasterizer();
    ASSERT_TRUE(rasterizer->DrawsSvgsSideBySide());
    const std::vector<std::string> svgs = Drawings();
    // Each drawing has its own width, from 240 for the first to 425 for the sixth, so a result
    // that belongs to another drawing already fails on its size.
    const auto widthOf = [](std::size_t drawing) { return 240 + 37 * static_cast<int>(drawing); };
    std::vector<Texture> alone;
    for (std::size_t i = 0; i < svgs.size(); ++i) {
        alone.push_back(rasterizer->DrawSvg(svgs[i], widthOf(i)));
        // Two empty pictures would compare as equal, so without this check a rasterizer that draws
        // nothing would pass.
        ASSERT_FALSE(alone.back().pixels.empty()) << i;
    }

    constexpr std::size_t kThreads = 4, kRounds = 8;
    // Sized before any thread starts. Each thread appends only to its own inner vector, so the
    // results need no lock.
    std::vector<std::vector<Texture>> together(kThreads);
    {
        // The closing brace of this block destroys the threads, which joins them, so the
        // comparison below reads finished results.
        std::vector<std::jthread> threads;
        for (std::size_t thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back([&, thread] {
                for (std::size_t drawn = 0; drawn < kRounds * svgs.size(); ++drawn) {
                    // Shifted by the thread's number so that the threads start on different
                    // drawings: thread 3 goes 3, 4, 5, 0, 1 and so on. The comparison below must
                    // use the same formula to find the matching reference.
                    const std::size_t i = (drawn + thread) % svgs.size();
                    together[thread].push_back(rasterizer->DrawSvg(svgs[i], widthOf(i)));
                }
            });
        }
    }
    for (std::size_t thread = 0; thread < kThreads; ++thread) {
        for (std::size_t drawn = 0; drawn < together[thread].size(); ++drawn) {
            const Texture& expected = alone[(drawn + thread) % svgs.size()];
            const Texture& picture = together[thread][drawn];
            ASSERT_EQ(picture.width, expected.width) << thread << " " << drawn;
            ASSERT_EQ(picture.height, expected.height) << thread << " " << drawn;
            ASSERT_TRUE(picture.pixels == expected.pixels) << thread << " " << drawn;
        }
    }
}

TEST(SystemRasterizerTest, DrawsInBandsThatStackedAreTheWholeDrawing) {
    const auto rasterizer = MakeSystemRasterizer();
    std::vector<std::string> svgs = Drawings();
    // A view box away from the origin, with a gradient in the drawing's own units and rings drawn as strokes.
    svgs.push_back(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200" viewBox="-150 -100 300 200">
  <defs><linearGradient id="gold" gradientUnits="userSpaceOnUse" x1="0" y1="-100" x2="0" y2="100">
    <stop offset="0" stop-color="#FFE760"/><stop offset="1" stop-color="#F59A14"/></linearGradient></defs>
  <circle r="80" fill="none" stroke="url(#gold)" stroke-width="24"/>
  <ellipse rx="140" ry="30" fill="#3040A0" opacity="0.5"/>
</svg>)svg");
    for (std::size_t i = 0; i < svgs.size(); ++i) {
        // The 4:3 drawings at 97 wide come to 72.75 rows before rounding, and neither 72 nor 73
        // divides by 7, so bands of unequal height are covered too.
        for (const int width : {97, 240, 461}) {
            const Texture whole = rasterizer->DrawSvg(svgs[i], width);
            ASSERT_FALSE(whole.pixels.empty());
            for (const int bands : {2, 3, 7}) {
                const auto trace = fmt::format("drawing {} at {} in {} bands", i, width, bands);
                std::vector<std::uint8_t> stacked;
                for (int band = 0; band < bands; ++band) {
                    const Texture part = rasterizer->DrawSvgBand(svgs[i], width, band, bands);
                    ASSERT_EQ(part.width, whole.width) << trace;
                    // A band's height is the distance between two neighbouring tops, so rows lost
                    // or doubled at a seam show here.
                    ASSERT_EQ(part.height, BandTop(whole.height, band + 1, bands) - BandTop(whole.height, band, bands))
                        << trace;
                    stacked.insert(stacked.end(), part.pixels.begin(), part.pixels.end());
                }
                // Must hold before the loop below, which uses one index for both buffers.
                ASSERT_EQ(stacked.size(), whole.pixels.size()) << trace;
                int worst = 0;
                for (std::size_t byte = 0; byte < stacked.size(); ++byte) {
                    worst = std::max(worst, std::abs(stacked[byte] - whole.pixels[byte]));
                }
                // The rasteriser follows each edge from where it starts, so a band's rows round a little apart from
                // the whole's; a band out of place would be off by far more.
                EXPECT_LE(worst, 16) << trace;
            }
        }
    }
}

}  // namespace
}  // namespace ringside
