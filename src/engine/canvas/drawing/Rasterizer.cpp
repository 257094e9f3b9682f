/*
 * Rasterises a batch of SVG drawings into pictures, on one thread or several as the rasteriser
 * allows. With several, each drawing is cut into one or more pieces, and the threads take pieces
 * by a shared counter and write each result to a slot of its own, so no lock is needed. Once the
 * threads have joined, the pieces go back to their drawings and bands are stacked in order.
 * Exceptions leave the threads as pointers, of which the caller gets one at most.
 */
#include "engine/canvas/drawing/Rasterizer.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <system_error>
#include <thread>

namespace ringside {
namespace {

/// At most this many threads, and a band of about this many pixels.
constexpr std::size_t kThreads = 8;
constexpr float kBandPixels = 32 * 1024;
constexpr int kMostBands = 8;

/// The bands of one picture, one below the other; empty unless all are there, as wide as each other.
Texture Stacked(std::vector<Texture> bands) {
    Texture picture{.width = bands.front().width};
    for (const Texture& band : bands) {
        // A band that failed is empty, so the whole picture is given up rather than drawn with a
        // gap.
        if (band.pixels.empty() || band.width != picture.width) return {};
        picture.height += band.height;
    }
    picture.pixels.reserve(std::size_t(picture.width) * picture.height * 4);
    for (const Texture& band : bands) {
        picture.pixels.insert(picture.pixels.end(), band.pixels.begin(), band.pixels.end());
    }
    return picture;
}

}  // namespace

// `top + rows` must lie within the picture: more rows would be filled with zero bytes, and a `top`
// past the end would erase beyond the buffer.
Texture RowsOf(Texture picture, int top, int rows) {
    if (rows <= 0 || picture.pixels.empty()) return {};
    const std::size_t rowBytes = std::size_t(picture.width) * 4;
    picture.pixels.erase(picture.pixels.begin(), picture.pixels.begin() + static_cast<std::ptrdiff_t>(top * rowBytes));
    picture.pixels.resize(rows * rowBytes);
    picture.height = rows;
    return picture;
}

Texture BandOf(Texture picture, int band, int bands) {
    const int top = BandTop(picture.height, band, bands);
    // Taking the difference of neighbouring tops neither loses nor repeats a row: 10 rows in 3
    // bands start at 0, 3 and 6 and hold 3, 3 and 4.
    const int rows = BandTop(picture.height, band + 1, bands) - top;
    return RowsOf(std::move(picture), top, rows);
}

std::vector<Texture> DrawSvgs(Rasterizer& rasterizer, std::span<const SvgToDraw> drawings,
                              std::exception_ptr& failure) {
    std::vector<Texture> pictures(drawings.size());
    const auto draw = [&](std::size_t i, const auto& rasterise) {
        try {
            pictures[i] = rasterise();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    };
    if (!rasterizer.DrawsSvgsSideBySide()) {
        for (std::size_t i = 0; i < drawings.size(); ++i) {
            draw(i, [&] { return rasterizer.DrawSvg(drawings[i].svg, drawings[i].width); });
        }
        return pictures;
    }
    struct Piece {
        std::size_t drawing;
        int band, bands;
        float pixels;
    };
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        const float pixels = static_cast<float>(drawings[i].width) * drawings[i].height;
        // The division is cut down to a whole number: 100,000 pixels make 3 bands, and anything
        // under 65,536 stays whole.
        const int bands = std::clamp(static_cast<int>(pixels / kBandPixels), 1, kMostBands);
        for (int band = 0; band < bands; ++band) pieces.push_back({i, band, bands, pixels / bands});
    }
    // The largest first, so that none is left to be drawn alone at the end.
    std::ranges::stable_sort(pieces, std::greater{}, &Piece::pixels);
    std::vector<Texture> drawn(pieces.size());
    std::vector<std::exception_ptr> failures(pieces.size());
    std::atomic<std::size_t> next = 0;
    const auto rasterise = [&] {
        // The atomic counter hands each index to one thread, which keeps the writes to `drawn` and
        // `failures` apart. Both are sized beforehand, so no slot moves.
        for (std::size_t i; (i = next++) < pieces.size();) {
            const Piece& piece = pieces[i];
            const SvgToDraw& drawing = drawings[piece.drawing];
            try {
                drawn[i] = piece.bands == 1
                               ? rasterizer.DrawSvg(drawing.svg, drawing.width)
                               : rasterizer.DrawSvgBand(drawing.svg, drawing.width, piece.band, piece.bands);
            } catch (...) {
                // An exception that left a thread's function would end the program.
                failures[i] = std::current_exception();
            }
        }
    };
    {
        // The closing brace of this block joins the helpers, so the code after it reads finished
        // results.
        std::vector<std::jthread> helpers;
        const std::size_t threads =
            std::min<std::size_t>({pieces.size(), std::max(1u, std::thread::hardware_concurrency()), kThreads});
        // Counts from 1 because the calling thread works too.
        for (std::size_t i = 1; i < threads; ++i) {
            // Should the system give no more threads, those there take the rest.
            try {
                helpers.emplace_back(rasterise);
            } catch (const std::system_error&) {
                break;
            }
        }
        rasterise();
    }
    std::vector<std::vector<Texture>> bands(drawings.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        // Goes by the order of the pieces, largest first, not by the time of the failures.
        if (failures[i] && !failure) failure = failures[i];
        if (piece.bands == 1) {
            pictures[piece.drawing] = std::move(drawn[i]);
        } else {
            bands[piece.drawing].resize(piece.bands);
            bands[piece.drawing][piece.band] = std::move(drawn[i]);
        }
    }
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        if (!bands[i].empty()) pictures[i] = Stacked(std::move(bands[i]));
    }
    return pictures;
}

}  // namespace ringside
