#include "platform/gl/CanvasLayer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

namespace ringside {
namespace {

/// The layer goes over the target as it is, pixel for pixel, as the canvas would: its colours are multiplied by
/// their opacity already.
constexpr std::string_view kLayVertex = R"(
layout(location = 0) in vec2 position;
uniform vec3 pixel;

void main() {
    gl_Position = vec4(position * pixel.xy - 1.0, 0.0, 1.0);
}
)";

constexpr std::string_view kLayFragment = R"(
uniform sampler2D layer;
out vec4 result;

void main() {
    result = texelFetch(layer, ivec2(gl_FragCoord.xy), 0);
}
)";

/// Drawing the changed tiles again takes at most this many draw calls more than drawing the canvas straight would.
constexpr std::size_t kMostMoreCalls = 24;
/// The layer is drawn again where at most this share of the tiles in use differs; beyond it the canvas is drawn
/// straight, which costs no more than drawing the layer and laying it.
constexpr float kMostChanged = 0.5f;

/// Spreads the bits of a value over the whole word (a finaliser of splitmix64).
std::uint64_t Mix(std::uint64_t value) {
    value ^= value >> 30;
    value *= 0xbf58476d1ce4e5b9;
    value ^= value >> 27;
    value *= 0x94d049bb133111eb;
    return value ^ (value >> 31);
}

std::uint64_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

/// All that decides the quad's pixels: its corners with their colours, grey and light, its picture and its clip. A
/// picture counts as another once anything has been written to it again, as a page of sprites is when one is added.
std::uint64_t Hash(const Quad& quad, const QuadStyle& style) {
    std::uint64_t hash = Mix(reinterpret_cast<std::uintptr_t>(style.texture.get()));
    const auto add = [&](std::uint64_t value) { hash = Mix(hash ^ value); };
    if (style.texture) add(style.texture->changesLetGo + style.texture->changes.size());
    for (const QuadVertex& corner : quad) {
        add(Bits(corner.position.x) | Bits(corner.position.y) << 32);
        add(Bits(corner.uv.x) | Bits(corner.uv.y) << 32);
        add(std::uint64_t{corner.color.r} | std::uint64_t{corner.color.g} << 8 | std::uint64_t{corner.color.b} << 16 |
            std::uint64_t{corner.color.a} << 24 | std::uint64_t{corner.grey} << 32 |
            std::uint64_t{corner.additive} << 40);
    }
    if (style.clip) {
        add(Bits(style.clip->min.x) | Bits(style.clip->min.y) << 32);
        add(Bits(style.clip->max.x) | Bits(style.clip->max.y) << 32);
    }
    // No tile that something touches hashes to 0, which is the mark of an empty one.
    return hash | 1;
}

/// The pixels that the quad may touch, within its clip.
std::optional<Rect> Bounds(const Quad& quad, const std::optional<Rect>& clip) {
    Vector2 low{quad[0].position}, high = low;
    for (const QuadVertex& corner : quad) {
        low = glm::min(low, Vector2{corner.position});
        high = glm::max(high, Vector2{corner.position});
    }
    if (clip) {
        low = glm::max(low, clip->min);
        high = glm::min(high, clip->max);
    }
    if (!(low.x < high.x && low.y < high.y)) return std::nullopt;
    return Rect{low, high};
}

bool Meet(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

CanvasLayer::CanvasLayer() : m_lay(kLayVertex, kLayFragment, "") {
    glBindVertexArray(m_layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    SetAttribute<Vector2>(0, 2, GL_FLOAT, false, 0);
}

void CanvasLayer::Resize(int width, int height) {
    if (m_texture && width == m_width && height == m_height) return;
    m_width = width;
    m_height = height;
    m_columns = (width + kTile - 1) / kTile;
    m_rows = (height + kTile - 1) / kTile;
    m_buffer.reset();
    m_texture.emplace();
    glBindTexture(GL_TEXTURE_2D, *m_texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    m_buffer.emplace();
    glBindFramebuffer(GL_FRAMEBUFFER, *m_buffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *m_texture, 0);
    m_valid = false;
    m_tiles.assign(static_cast<std::size_t>(m_columns * m_rows), 0);
}

template <class F>
void CanvasLayer::ForEachTile(const Rect& bounds, F&& visit) const {
    const auto tile = [](float pixels) { return static_cast<int>(std::floor(pixels / kTile)); };
    const int left = std::max(tile(bounds.min.x), 0), right = std::min(tile(bounds.max.x), m_columns - 1);
    const int bottom = std::max(tile(bounds.min.y), 0), top = std::min(tile(bounds.max.y), m_rows - 1);
    for (int row = bottom; row <= top; ++row) {
        for (int column = left; column <= right; ++column) visit(static_cast<std::size_t>(row * m_columns + column));
    }
}

std::vector<Rect> CanvasLayer::Runs(const Tiles& tiles) const {
    std::vector<Rect> rects;
    // The runs of the row below, by their first tile, to be carried up while the row above has the same.
    std::vector<std::pair<int, std::size_t>> below, here;
    for (int row = 0; row < m_rows; ++row) {
        here.clear();
        for (int column = 0; column < m_columns;) {
            if (!tiles[static_cast<std::size_t>(row * m_columns + column)]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < m_columns && tiles[static_cast<std::size_t>(row * m_columns + column)]) ++column;
            const Vector2 low{first * kTile, row * kTile};
            const Vector2 high{std::min(column * kTile, m_width), std::min((row + 1) * kTile, m_height)};
            const auto same = std::ranges::find_if(
                below, [&](const auto& run) { return run.first == first && rects[run.second].max.x == high.x; });
            if (same != below.end()) {
                rects[same->second].max.y = high.y;
                here.push_back(*same);
            } else {
                here.push_back({first, rects.size()});
                rects.push_back({low, high});
            }
        }
        std::swap(below, here);
    }
    return rects;
}

void CanvasLayer::Lay(GLuint canvas, const std::vector<Rect>& rects, DrawStats& stats) {
    if (rects.empty()) return;
    std::vector<Vector2> corners;
    for (const Rect& rect : rects) {
        const Vector2 a = rect.min, c = rect.max, b{c.x, a.y}, d{a.x, c.y};
        corners.insert(corners.end(), {a, b, c, a, c, d});
    }
    glBindFramebuffer(GL_FRAMEBUFFER, canvas);
    glViewport(0, 0, m_width, m_height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    m_lay.Use();
    m_lay.Set("pixel", Vector3{2.0f / static_cast<float>(m_width), 2.0f / static_cast<float>(m_height), 0});
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, *m_texture);
    glBindVertexArray(m_layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Vector2)), corners.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
    // Left bound, the texture would have the software driver set aside a copy of it when it is next drawn into.
    glBindTexture(GL_TEXTURE_2D, 0);
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(corners.size() / 3);
}

void CanvasLayer::DrawStandIn(const Frame& frame, GLuint canvas, QuadPainter& quads, Uploads& uploads,
                              DrawStats& stats) {
    Resize(frame.width, frame.height);
    glBindFramebuffer(GL_FRAMEBUFFER, *m_buffer);
    glViewport(0, 0, 1, 1);
    quads.Draw(frame, QuadStyle::Space::Screen, uploads, stats);
    Lay(canvas, {Rect{{0, 0}, {1, 1}}}, stats);
    glViewport(0, 0, 1, 1);
    // What the layer holds now is no canvas.
    m_valid = false;
}

void CanvasLayer::Draw(const Frame& frame, GLuint canvas, QuadPainter& quads, Uploads& uploads, DrawStats& stats) {
    Resize(frame.width, frame.height);
    // Each tile's hash goes over the quads that may touch it, in the order in which they are drawn.
    std::vector<std::uint64_t> hashes(m_tiles.size(), 0);
    std::vector<std::shared_ptr<const Texture>> textures;
    const std::vector<const QuadBatch*> batches = QuadPainter::InOrder(frame, QuadStyle::Space::Screen);
    // What each quad of each batch may touch, to leave a batch out where it touches nothing.
    std::vector<std::vector<Rect>> reach;
    for (const QuadBatch* batch : batches) {
        const QuadStyle& style = batch->style;
        if (textures.empty() || textures.back() != style.texture) textures.push_back(style.texture);
        std::vector<Rect>& batchReach = reach.emplace_back();
        for (int i = batch->first; i < batch->first + batch->count; ++i) {
            const Quad& quad = frame.quads[static_cast<std::size_t>(i)];
            const std::optional<Rect> bounds = Bounds(quad, style.clip);
            if (!bounds) continue;
            batchReach.push_back(*bounds);
            const std::uint64_t hash = Hash(quad, style);
            ForEachTile(*bounds, [&](std::size_t tile) { hashes[tile] = Mix(hashes[tile] ^ hash); });
        }
    }
    std::vector<bool> changed(m_tiles.size()), used(m_tiles.size());
    std::size_t changedTiles = 0, usedTiles = 0;
    for (std::size_t tile = 0; tile < m_tiles.size(); ++tile) {
        used[tile] = hashes[tile] != 0;
        changed[tile] = hashes[tile] != m_tiles[tile];
        usedTiles += used[tile] || m_tiles[tile] != 0;
        changedTiles += changed[tile];
    }
    m_tiles = std::move(hashes);
    // The pictures drawn stay until the next picture is compared with this one, so that no other takes an address.
    m_textures = std::move(textures);
    const bool few = static_cast<float>(changedTiles) <= kMostChanged * static_cast<float>(usedTiles);

    if (!few) {
        m_valid = false;
        m_lastWay = Way::Straight;
        glBindFramebuffer(GL_FRAMEBUFFER, canvas);
        quads.Draw(frame, batches, QuadStyle::Space::Screen, uploads, stats);
        return;
    }
    // The layer is cleared and drawn again where the canvas changed, or everywhere if it holds no canvas yet: in
    // each rectangle, the batches that reach into it.
    const auto within = [&](const Rect& rect) {
        std::vector<const QuadBatch*> in;
        for (std::size_t i = 0; i < batches.size(); ++i) {
            if (std::ranges::any_of(reach[i], [&](const Rect& bounds) { return Meet(bounds, rect); })) {
                in.push_back(batches[i]);
            }
        }
        return in;
    };
    std::vector<Rect> redrawn = m_valid ? Runs(changed) : std::vector<Rect>{{{}, {m_width, m_height}}};
    std::vector<std::size_t> calls;
    for (const Rect& rect : redrawn) calls.push_back(within(rect).size());
    // Where they would cost too many calls, the two that take in the fewest pixels more together become one.
    const auto area = [](const Rect& rect) { return (rect.max.x - rect.min.x) * (rect.max.y - rect.min.y); };
    const auto joined = [](const Rect& a, const Rect& b) {
        return Rect{glm::min(a.min, b.min), glm::max(a.max, b.max)};
    };
    while (redrawn.size() > 1 &&
           std::accumulate(calls.begin(), calls.end(), std::size_t{0}) > batches.size() + kMostMoreCalls) {
        std::size_t first = 0, second = 1;
        float least = std::numeric_limits<float>::infinity();
        for (std::size_t a = 0; a < redrawn.size(); ++a) {
            for (std::size_t b = a + 1; b < redrawn.size(); ++b) {
                const float more = area(joined(redrawn[a], redrawn[b])) - area(redrawn[a]) - area(redrawn[b]);
                if (more < least) least = more, first = a, second = b;
            }
        }
        redrawn[first] = joined(redrawn[first], redrawn[second]);
        redrawn.erase(redrawn.begin() + static_cast<std::ptrdiff_t>(second));
        calls.erase(calls.begin() + static_cast<std::ptrdiff_t>(second));
        calls[first] = within(redrawn[first]).size();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, *m_buffer);
    glViewport(0, 0, m_width, m_height);
    glClearColor(0, 0, 0, 0);
    for (const Rect& band : redrawn) {
        // The quads' own clips end with the scissor off.
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(band.min.x), static_cast<GLint>(band.min.y),
                  static_cast<GLsizei>(band.max.x - band.min.x), static_cast<GLsizei>(band.max.y - band.min.y));
        glClear(GL_COLOR_BUFFER_BIT);
        quads.Draw(frame, within(band), QuadStyle::Space::Screen, uploads, stats, band);
    }
    glDisable(GL_SCISSOR_TEST);
    m_lastWay = m_valid ? Way::Updated : Way::Rebuilt;
    m_valid = true;
    Lay(canvas, Runs(used), stats);
}

}  // namespace ringside
