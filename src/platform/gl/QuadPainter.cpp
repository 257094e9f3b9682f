/*
 * Uploads a frame's quads as vertices and draws its batches as indexed triangles, either in the
 * world or on the screen. `Prepare` fills the buffers that `Draw` reads, so it comes first, with
 * the same frame: a batch names its quads by their place in `frame.quads`. The index buffer
 * outlives the frame, since its pattern depends on nothing but the number of quads. `Draw` sorts
 * the batches, then sets program, texture, depth test and scissor anew for each.
 */
#include "platform/gl/QuadPainter.h"

#include "platform/gl/Shaders.h"

#include <algorithm>
#include <cstddef>

namespace ringside {
namespace {

constexpr int kIndicesPerQuad = 6;
/// Indices for fewer quads are never worth making again.
constexpr std::size_t kFewestIndexedQuads = 2048;
/// As many as indices of 16 bits can name, at half the memory of 32.
constexpr std::size_t kMostShortIndexedQuads = kMostShortIndexedVertices / 4;

/// Two triangles for each quad, into the bound index buffer.
template <class Index>
void FillIndices(std::size_t quads) {
    std::vector<Index> indices;
    indices.reserve(quads * kIndicesPerQuad);
    for (std::size_t first = 0; first < quads * 4; first += 4) {
        // The triangles share the diagonal from corner 0 to corner 2, so the second quad gives 4,
        // 5, 6, 4, 6, 7.
        for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<Index>(first + corner));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(Index)), indices.data(),
                 GL_STATIC_DRAW);
}

void SetEnabled(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

/// Only within the clip, and within the area where one is given.
void SetClip(std::optional<Rect> clip, const std::optional<Rect>& within) {
    constexpr float kFarOff = 30000;
    // Areas that do not meet give a high edge below the low one, as 0 to 10 within 20 to 30 does:
    // the size below becomes zero and nothing is drawn.
    if (within) clip = clip ? Rect{glm::max(clip->min, within->min), glm::min(clip->max, within->max)} : within;
    SetEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const Vector2 low = glm::round(glm::clamp(clip->min, 0.0f, kFarOff));
    // Both edges are rounded before the size is taken, so clips that share an edge leave neither
    // gap nor overlap: 10.4 to 20.6 starts at 10 and is 11 wide. `glScissor` refuses a negative
    // size.
    const Vector2 size = glm::max(glm::round(glm::clamp(clip->max, 0.0f, kFarOff)) - low, 0.0f);
    glScissor(static_cast<GLint>(low.x), static_cast<GLint>(low.y), static_cast<GLsizei>(size.x),
              static_cast<GLsizei>(size.y));
}

}  // namespace

// The vertex array records the vertex buffer bound at each attribute call, and the index buffer
// too, so both are bound after it and before the attributes. Colours reach the shader as 0 to 1.
QuadPainter::QuadPainter() {
    glBindVertexArray(m_layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
    SetAttribute<QuadVertex>(0, 3, GL_FLOAT, false, offsetof(QuadVertex, position));
    SetAttribute<QuadVertex>(1, 2, GL_FLOAT, false, offsetof(QuadVertex, uv));
    SetAttribute<QuadVertex>(2, 4, GL_UNSIGNED_BYTE, true, offsetof(QuadVertex, color));
    SetAttribute<QuadVertex>(3, 2, GL_UNSIGNED_BYTE, true, offsetof(QuadVertex, grey));
}

void QuadPainter::Prepare(const Frame& frame) {
    // The index buffer's binding belongs to the vertex array: without this, `FillIndices` would
    // write into whichever buffer another layout holds.
    glBindVertexArray(m_layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.quads.size() * sizeof(Quad)), frame.quads.data(),
                 GL_STREAM_DRAW);
    // Twice the quads of the picture, made again where it has more, or a quarter or less of a busy one's, in 16 bits
    // wherever they are enough.
    const GLenum type = IndexTypeFor(frame.quads.size() * 4);
    const bool shortIndices = type == GL_UNSIGNED_SHORT;
    std::size_t wanted = std::max(frame.quads.size() * 2, kFewestIndexedQuads);
    if (shortIndices) wanted = std::min(wanted, kMostShortIndexedQuads);
    // With 3000 quads the buffer is made for 6000, and it stays until a frame has more than that
    // or 1500 or fewer, so a count that wavers does not remake it each frame.
    if (frame.quads.size() <= m_indexedQuads && m_indexedQuads < 2 * wanted && type == m_indexType) return;

    m_indexedQuads = wanted;
    m_indexType = type;
    shortIndices ? FillIndices<std::uint16_t>(m_indexedQuads) : FillIndices<std::uint32_t>(m_indexedQuads);
}

void QuadPainter::Draw(const Frame& frame, QuadStyle::Space space, Uploads& uploads, DrawStats& stats,
                       const std::optional<Rect>& within) {
    std::vector<const QuadBatch*> batches;
    for (const QuadBatch& batch : frame.batches) {
        if (batch.style.space == space) batches.push_back(&batch);
    }
    // Stable, so batches of equal order keep the frame's sequence, which decides what blends over
    // what.
    std::ranges::stable_sort(batches, {}, [](const QuadBatch* batch) { return batch->style.order; });
    if (frame.cover && space == QuadStyle::Space::Screen) {
        // What is drawn before the cover is hidden by it.
        const auto holdsCover = [&](const QuadBatch* batch) {
            return batch->first <= frame.cover->quad && frame.cover->quad < batch->first + batch->count;
        };
        // Runs after the sort, as "before" means the order of drawing. The cover's own batch
        // stays.
        if (const auto cover = std::ranges::find_if(batches, holdsCover); cover != batches.end()) {
            batches.erase(batches.begin(), cover);
        }
    }

    const bool inWorld = space == QuadStyle::Space::World;
    // Pixel 0 lands on -1 and pixel `width` on 1; a depth of any size is flattened to 0.
    const Vector3 pixel{2.0f / static_cast<float>(frame.width), 2.0f / static_cast<float>(frame.height), 0};
    const Matrix toClip = inWorld ? frame.projection * frame.view : Compose({-1, -1, 0}, kNoRotation, pixel);

    const std::size_t indexBytes = IndexBytes(m_indexType);
    glBindVertexArray(m_layout);
    glEnable(GL_BLEND);
    // Quads in the world are tested against the depth already there but write none, so they do not
    // hide each other. Writing is still off on return.
    glDepthMask(GL_FALSE);
    for (const QuadBatch* batch : batches) {
        const QuadStyle& style = batch->style;
        Program& program = ProgramFor(style);
        program.Use();
        program.Set("toClip", toClip);
        if (style.texture) uploads.Bind(style.texture, kWrap);
        SetEnabled(GL_DEPTH_TEST, inWorld && style.depthTest);
        SetClip(style.clip, within);
        // The offset is in bytes: a batch that starts at quad 10 with 16-bit indices begins at 10
        // * 6 * 2 = 120.
        glDrawElements(GL_TRIANGLES, batch->count * kIndicesPerQuad, m_indexType,
                       reinterpret_cast<const void*>(batch->first * kIndicesPerQuad * indexBytes));
        ++stats.drawCalls;
        stats.triangles += batch->count * 2;
    }
    // Otherwise the last batch's clip would also cut later draws and clears.
    SetClip(std::nullopt, within);
}

std::vector<Frame> QuadPainter::EveryKindOfBatch(const std::shared_ptr<const Texture>& texture, QuadStyle::Space space,
                                                 int width, int height) {
    const bool inWorld = space == QuadStyle::Space::World;
    // The world's camera sees clip space; the screen is counted in pixels.
    const Vector2 low = inWorld ? Vector2{-1, -1} : Vector2{0, 0};
    const Vector2 high = inWorld ? Vector2{1, 1} : Vector2{width, height};
    // The lower corners take v = 1 and the upper ones v = 0.
    const Quad whole{{{{low.x, low.y, 0}, {0, 1}},
                      {{high.x, low.y, 0}, {1, 1}},
                      {{high.x, high.y, 0}, {1, 0}},
                      {{low.x, high.y, 0}, {0, 0}}}};
    std::vector<Frame> frames;
    for (const bool other : {false, true}) {
        QuadStyle style{.texture = texture, .space = space};
        if (inWorld) style.depthTest = other;
        // This clip cuts nothing off; it is there to turn the scissor test on.
        if (!inWorld && other) style.clip = Rect{{0, 0}, {width, height}};
        Frame& frame = frames.emplace_back(Frame{.width = width, .height = height});
        frame.Add(style, whole);
    }
    return frames;
}

Program& QuadPainter::ProgramFor(const QuadStyle& style) {
    const std::string defines = style.texture ? "#define TEXTURED\n" : "";
    // Makes a program only where the key is new. References into a `std::map` stay valid as it
    // grows.
    return m_programs.try_emplace(defines, Shaders::kQuadVertex, Shaders::kQuadFragment, defines).first->second;
}

}  // namespace ringside
