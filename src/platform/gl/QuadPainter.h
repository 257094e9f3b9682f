#pragma once

#include "engine/render/Frame.h"
#include "platform/gl/Program.h"
#include "platform/gl/Uploads.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ringside {

/// Draws a frame's flat pictures: the canvas, sprites and particles.
class QuadPainter {
public:
    /// Nothing lies beyond a quad's picture.
    static constexpr GLint kWrap = GL_CLAMP_TO_EDGE;

    QuadPainter();

    /// Hands all the frame's quads to the driver; once before drawing any of them.
    void Prepare(const Frame& frame);
    /// Within the area, in pixels, where one is given: the scissor is left set to it.
    void Draw(const Frame& frame, QuadStyle::Space space, Uploads& uploads, DrawStats& stats,
              const std::optional<Rect>& within = std::nullopt);

    /// How many programs it has made so far.
    std::size_t ProgramCount() const { return m_programs.size(); }

    /// A frame of one batch for each kind that the painter tells apart in the space, with the texture or none: in
    /// the world with and without depth, on the screen with and without a clip. Drawn, they meet every program with
    /// every state that the painter sets. The quad covers the whole frame, of the size given.
    static std::vector<Frame> EveryKindOfBatch(const std::shared_ptr<const Texture>& texture, QuadStyle::Space space,
                                               int width, int height);

private:
    Program& ProgramFor(const QuadStyle& style);

    std::map<std::string, Program> m_programs;
    GlVertexArray m_layout;
    GlBuffer m_vertices;
    GlBuffer m_indices;
    std::size_t m_indexedQuads = 0;
    GLenum m_indexType = GL_UNSIGNED_SHORT;
};

}  // namespace ringside
