#pragma once

#include "engine/render/Frame.h"
#include "platform/gl/MeshPainter.h"
#include "platform/gl/QuadPainter.h"

#include <memory>

namespace ringside {

/// Draws frames with OpenGL ES 3.0 into a picture of its own. It lives within the life of the current context.
class GlRenderer final : public Renderer {
public:
    GlRenderer();
    ~GlRenderer() override;

    DrawStats Draw(const Frame& frame) override;

    /// Copies the last picture to the middle of the window, between bars.
    void Present(int windowWidth, int windowHeight) const;
    Texture ReadPicture() const;

private:
    struct Targets;

    std::unique_ptr<Targets> m_targets;
    Uploads m_uploads;
    MeshPainter m_meshes;
    QuadPainter m_quads;
};

}  // namespace ringside
