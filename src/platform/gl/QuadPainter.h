#pragma once

#include "engine/render/Frame.h"
#include "platform/gl/Program.h"
#include "platform/gl/Uploads.h"

#include <map>
#include <string>

namespace ringside {

/// Draws a frame's flat pictures: the canvas, sprites and particles.
class QuadPainter {
public:
    QuadPainter();

    /// Hands all the frame's quads to the driver; once before drawing any of them.
    void Prepare(const Frame& frame);
    void Draw(const Frame& frame, QuadStyle::Space space, Uploads& uploads, DrawStats& stats);

private:
    Program& ProgramFor(const QuadStyle& style);

    std::map<std::string, Program> m_programs;
    GlVertexArray m_layout;
    GlBuffer m_vertices;
    GlBuffer m_indices;
    std::size_t m_indexedQuads = 0;
};

}  // namespace ringside
