#include "platform/gl/GlRenderer.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace ringside {
namespace {

constexpr int kSamples = 4;
/// Enough for a camera whose depth range is fitted to its scene, at half the memory of the usual 24 bits.
constexpr GLenum kDepthFormat = GL_DEPTH_COMPONENT16;
constexpr Color kBarColor{0.05f, 0.07f, 0.14f, 1};
constexpr GLuint kWindowBuffer = 0;

void Clear(const Color& color, GLbitfield more = 0) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | more);
}

}  // namespace

/// The scene is drawn with several samples a pixel for smooth edges; the canvas, smooth by itself, goes on top of
/// the finished scene. On a window of the frame's size both go straight to its back buffer. A picture of one sample
/// a pixel is made only where it is needed: to be read, to sit between bars, or to take a dimmed scene, which is
/// drawn with one sample and needs a depth of its own; for a window, the dimmed scene's picture goes again with the
/// dimming.
struct GlRenderer::Targets {
    struct Picture {
        GlFramebuffer buffer;
        GlRenderbuffer color;
        std::optional<GlRenderbuffer> depth;
    };

    Targets(int width, int height) : width(width), height(height) {
        glBindFramebuffer(GL_FRAMEBUFFER, scene);
        Attach(sceneColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples);
        Attach(sceneDepth, GL_DEPTH_ATTACHMENT, kDepthFormat, kSamples);
    }

    void Attach(GLuint buffer, GLenum attachment, GLenum format, int samples) const {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw std::runtime_error("the graphics driver cannot make a picture of this size");
        }
    }

    /// Binds the picture, made if it is not there, with a depth if asked.
    GLuint BindPicture(bool withDepth) {
        if (!picture) {
            picture.emplace();
            glBindFramebuffer(GL_FRAMEBUFFER, picture->buffer);
            Attach(picture->color, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, picture->buffer);
        if (withDepth && !picture->depth) Attach(picture->depth.emplace(), GL_DEPTH_ATTACHMENT, kDepthFormat, 0);
        return picture->buffer;
    }

    void Copy(GLuint from, GLuint to, int x) const {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        glBlitFramebuffer(0, 0, width, height, x, 0, x + width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, to);
    }

    int width, height;
    GlFramebuffer scene;
    GlRenderbuffer sceneColor, sceneDepth;
    std::optional<Picture> picture;
};

GlRenderer::GlRenderer() {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
}

GlRenderer::~GlRenderer() = default;

DrawStats GlRenderer::Draw(const Frame& frame) {
    return DrawFrame(frame, true, frame.width, frame.height);
}

DrawStats GlRenderer::DrawOnWindow(const Frame& frame, int windowWidth, int windowHeight) {
    return DrawFrame(frame, false, windowWidth, windowHeight);
}

DrawStats GlRenderer::DrawFrame(const Frame& frame, bool ownPicture, int windowWidth, int windowHeight) {
    if (!m_targets || m_targets->width != frame.width || m_targets->height != frame.height) {
        m_targets.reset();
        m_targets = std::make_unique<Targets>(frame.width, frame.height);
    }
    Targets& targets = *m_targets;
    m_uploads.DropUnused();
    m_quads.Prepare(frame);
    DrawStats stats;

    // A multisampled scene can be copied only to the same place in a picture of the same size, and some drivers
    // want the same format too.
    const bool sameSize = windowWidth == frame.width && windowHeight == frame.height;
    const bool betweenBars = !ownPicture && (!sameSize || !WindowTakesScene());
    const bool dimmed = frame.dimmed && !frame.cover;
    if (!ownPicture && !betweenBars && !dimmed) targets.picture.reset();
    const GLuint canvas = ownPicture || betweenBars ? targets.BindPicture(false) : kWindowBuffer;

    glViewport(0, 0, frame.width, frame.height);
    // Under a window that hides the whole screen, the scene would be drawn only to be painted over.
    if (!frame.cover) {
        const GLuint scene = dimmed ? targets.BindPicture(true) : static_cast<GLuint>(targets.scene);
        glBindFramebuffer(GL_FRAMEBUFFER, scene);
        glDepthMask(GL_TRUE);
        Clear(frame.background, GL_DEPTH_BUFFER_BIT);
        m_meshes.Draw(frame, MeshPainter::Layer::Scene, m_uploads, stats);
        m_quads.Draw(frame, QuadStyle::Space::World, m_uploads, stats);
        m_meshes.Draw(frame, MeshPainter::Layer::InFront, m_uploads, stats);

        if (scene != canvas) targets.Copy(scene, canvas, 0);
        // The driver finishes the scene while the canvas is prepared.
        glFlush();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, canvas);
    m_quads.Draw(frame, QuadStyle::Space::Screen, m_uploads, stats);

    if (betweenBars) {
        glBindFramebuffer(GL_FRAMEBUFFER, kWindowBuffer);
        glViewport(0, 0, windowWidth, windowHeight);
        Clear(kBarColor);
        targets.Copy(canvas, kWindowBuffer, (windowWidth - frame.width) / 2);
    }
    return stats;
}

bool GlRenderer::WindowTakesScene() {
    if (!m_windowTakesScene) {
        while (glGetError() != GL_NO_ERROR) {
        }
        m_targets->Copy(m_targets->scene, kWindowBuffer, 0);
        m_windowTakesScene = glGetError() == GL_NO_ERROR;
    }
    return *m_windowTakesScene;
}

Texture GlRenderer::ReadPicture() const {
    Texture picture{m_targets->width, m_targets->height};
    const std::ptrdiff_t pitch = picture.width * 4;
    picture.pixels.resize(static_cast<std::size_t>(pitch * picture.height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER,
                      m_targets->picture ? static_cast<GLuint>(m_targets->picture->buffer) : kWindowBuffer);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());

    // OpenGL counts rows from the bottom.
    const auto row = [&](int index) { return picture.pixels.begin() + index * pitch; };
    for (int y = 0; y < picture.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(picture.height - 1 - y));
    return picture;
}

}  // namespace ringside
