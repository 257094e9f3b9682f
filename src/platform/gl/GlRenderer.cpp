#include "platform/gl/GlRenderer.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace ringside {
namespace {

constexpr int kSamples = 4;
constexpr Color kBarColor{0.05f, 0.07f, 0.14f, 1};

void Clear(const Color& color, GLbitfield more = 0) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | more);
}

}  // namespace

/// The scene is drawn with several samples a pixel for smooth edges; the canvas, smooth by itself, goes on top of
/// the finished picture. A dimmed scene is drawn straight into the picture, with a depth of its own made when first
/// needed.
struct GlRenderer::Targets {
    Targets(int width, int height) : width(width), height(height) {
        glBindFramebuffer(GL_FRAMEBUFFER, scene);
        Attach(sceneColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples);
        Attach(sceneDepth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kSamples);
        glBindFramebuffer(GL_FRAMEBUFFER, picture);
        Attach(pictureColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
    }

    void Attach(GLuint buffer, GLenum attachment, GLenum format, int samples) const {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw std::runtime_error("the graphics driver cannot make a picture of this size");
        }
    }

    void Copy(GLuint from, GLuint to, int x, int y) const {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        glBlitFramebuffer(0, 0, width, height, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

    void BindPictureWithDepth() {
        glBindFramebuffer(GL_FRAMEBUFFER, picture);
        if (pictureDepth) return;
        pictureDepth.emplace();
        Attach(*pictureDepth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, 0);
    }

    int width, height;
    GlFramebuffer scene, picture;
    GlRenderbuffer sceneColor, sceneDepth, pictureColor;
    std::optional<GlRenderbuffer> pictureDepth;
};

GlRenderer::GlRenderer() {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
}

GlRenderer::~GlRenderer() = default;

DrawStats GlRenderer::Draw(const Frame& frame) {
    if (!m_targets || m_targets->width != frame.width || m_targets->height != frame.height) {
        m_targets.reset();
        m_targets = std::make_unique<Targets>(frame.width, frame.height);
    }
    m_uploads.DropUnused();
    m_quads.Prepare(frame);
    DrawStats stats;

    glViewport(0, 0, frame.width, frame.height);
    // Under a window that hides the whole screen, the scene would be drawn only to be painted over.
    if (frame.cover) {
        glBindFramebuffer(GL_FRAMEBUFFER, m_targets->picture);
    } else {
        frame.dimmed ? m_targets->BindPictureWithDepth() : glBindFramebuffer(GL_FRAMEBUFFER, m_targets->scene);
        glDepthMask(GL_TRUE);
        Clear(frame.background, GL_DEPTH_BUFFER_BIT);
        m_meshes.Draw(frame, MeshPainter::Layer::Scene, m_uploads, stats);
        m_quads.Draw(frame, QuadStyle::Space::World, m_uploads, stats);
        m_meshes.Draw(frame, MeshPainter::Layer::InFront, m_uploads, stats);

        if (!frame.dimmed) m_targets->Copy(m_targets->scene, m_targets->picture, 0, 0);
        // The driver finishes the scene while the canvas is prepared.
        glFlush();
    }
    m_quads.Draw(frame, QuadStyle::Space::Screen, m_uploads, stats);
    return stats;
}

void GlRenderer::Present(int windowWidth, int windowHeight) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (windowWidth != m_targets->width || windowHeight != m_targets->height) Clear(kBarColor);
    m_targets->Copy(m_targets->picture, 0, (windowWidth - m_targets->width) / 2, 0);
}

Texture GlRenderer::ReadPicture() const {
    Texture picture{m_targets->width, m_targets->height};
    const std::ptrdiff_t pitch = picture.width * 4;
    picture.pixels.resize(static_cast<std::size_t>(pitch * picture.height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_targets->picture);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());

    // OpenGL counts rows from the bottom.
    const auto row = [&](int index) { return picture.pixels.begin() + index * pitch; };
    for (int y = 0; y < picture.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(picture.height - 1 - y));
    return picture;
}

}  // namespace ringside
