#pragma once

#include "engine/render/Frame.h"
#include "platform/gl/MeshPainter.h"
#include "platform/gl/QuadPainter.h"

#include <memory>
#include <optional>

namespace ringside {

/// Draws frames with OpenGL ES 3.0, into a picture of its own or onto the window. It lives within the life of the
/// current context.
class GlRenderer final : public Renderer {
public:
    GlRenderer();
    ~GlRenderer() override;

    /// Into the picture, to be read.
    DrawStats Draw(const Frame& frame) override;
    /// Onto the window's back buffer, in the middle between bars.
    DrawStats DrawOnWindow(const Frame& frame, int windowWidth, int windowHeight);
    Texture ReadPicture() const;

private:
    struct Targets;

    DrawStats DrawFrame(const Frame& frame, bool ownPicture, int windowWidth, int windowHeight);
    /// Whether the driver copies the scene's samples straight onto the window; tried once.
    bool WindowTakesScene();

    std::unique_ptr<Targets> m_targets;
    Uploads m_uploads;
    MeshPainter m_meshes;
    QuadPainter m_quads;
    std::optional<bool> m_windowTakesScene;
};

}  // namespace ringside
