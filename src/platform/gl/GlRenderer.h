#pragma once

#include "engine/render/Frame.h"
#include "platform/gl/MeshPainter.h"
#include "platform/gl/QuadPainter.h"

#include <memory>

namespace ringside {

/// Draws frames with OpenGL ES 3.0, into a picture of its own or onto the window. It lives within the life of the
/// current context.
class GlRenderer final : public Renderer {
public:
    explicit GlRenderer(Uploads::MeshData meshData = Uploads::MeshData::Kept);
    ~GlRenderer() override;

    /// Into the picture, to be read.
    DrawStats Draw(const Frame& frame) override;
    /// Onto the window's back buffer, in the middle between bars.
    DrawStats DrawOnWindow(const Frame& frame, int windowWidth, int windowHeight);
    Texture ReadPicture() const;

private:
    struct Targets;

    DrawStats DrawFrame(const Frame& frame, bool ownPicture, int windowWidth, int windowHeight);
    /// Draws the scene onto the canvas's target with its edges smoothed.
    void Smooth(GLuint scene, GLuint canvas, DrawStats& stats);

    std::unique_ptr<Targets> m_targets;
    Uploads m_uploads;
    MeshPainter m_meshes;
    QuadPainter m_quads;
    Program m_smoothing;
    GlVertexArray m_noVertices;
};

}  // namespace ringside
