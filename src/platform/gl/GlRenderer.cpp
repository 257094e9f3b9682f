#include "platform/gl/GlRenderer.h"

#include "platform/gl/Shaders.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>
#include <stdexcept>

namespace ringside {
namespace {

/// Enough for a camera whose depth range is fitted to its scene, at half the memory of the usual 24 bits.
constexpr GLenum kDepthFormat = GL_DEPTH_COMPONENT16;
constexpr Color kBarColor{0.05f, 0.07f, 0.14f, 1};
constexpr GLuint kWindowBuffer = 0;

void Clear(const Color& color, GLbitfield more = 0) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | more);
}

/// A camera that moves the scene by less than this many pixels stands still.
constexpr float kStill = 0.5f;

/// The most by which a corner of what the first camera saw moves on a picture of this size as seen by the second.
float PixelsMoved(const Matrix& fromCamera, const Matrix& toCamera, int width, int height) {
    const Matrix back = glm::inverse(fromCamera);
    float most = 0;
    for (const float x : {-1.0f, 1.0f}) {
        for (const float y : {-1.0f, 1.0f}) {
            for (const float z : {-1.0f, 1.0f}) {
                const glm::vec4 seen = toCamera * (back * glm::vec4{x, y, z, 1});
                if (seen.w <= 0) return std::numeric_limits<float>::infinity();
                const Vector2 moved = glm::abs(Vector2{seen} / seen.w - Vector2{x, y}) * Vector2{width, height} / 2.0f;
                most = std::max({most, moved.x, moved.y});
            }
        }
    }
    return most;
}

double Milliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// No texture, and a small one of each kind that the driver tells apart among the game's: with and without mipmaps,
/// the sides powers of two or neither, with enough levels that making the mipmaps meets every size of level. Each
/// kind costs the driver's code for every state of every painter, held for good, so the kinds that the game never
/// draws are left out: a texture whose sides differ so gets its states prepared when it is first drawn.
std::vector<std::shared_ptr<const Texture>> StandInTextures() {
    std::vector<std::shared_ptr<const Texture>> textures{nullptr};
    for (const auto& [width, height] : {std::pair{16, 16}, {24, 24}}) {
        for (const bool mipmaps : {false, true}) {
            const std::size_t bytes = std::size_t(width) * height * 4;
            textures.push_back(std::make_shared<const Texture>(Texture{.width = width,
                                                                       .height = height,
                                                                       .pixels = std::vector<std::uint8_t>(bytes, 255),
                                                                       .mipmaps = mipmaps}));
        }
    }
    return textures;
}

}  // namespace

/// The scene is drawn with one sample a pixel into a texture, and its edges are smoothed into a picture of their own,
/// which is copied to where the canvas goes; the canvas, smooth by itself, goes on top of the finished scene. Both
/// the scene and its smoothed picture stay from one picture to the next, so that a scene that changed in places is
/// drawn and smoothed again there alone. On a window of the frame's size the smoothed scene and the canvas go
/// straight to its back buffer. A picture is made only where it is needed: to be read, or to sit between bars.
struct GlRenderer::Targets {
    struct Picture {
        GlFramebuffer buffer;
        GlRenderbuffer color;
    };

    Targets(int width, int height) : width(width), height(height) {
        glBindTexture(GL_TEXTURE_2D, sceneColor);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
        // The smoothing reads between pixels.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindFramebuffer(GL_FRAMEBUFFER, scene);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor, 0);
        Attach(sceneDepth, GL_DEPTH_ATTACHMENT, kDepthFormat);
        glBindFramebuffer(GL_FRAMEBUFFER, smoothed.buffer);
        Attach(smoothed.color, GL_COLOR_ATTACHMENT0, GL_RGBA8);
    }

    void Attach(GLuint buffer, GLenum attachment, GLenum format) const {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw std::runtime_error("the graphics driver cannot make a picture of this size");
        }
    }

    /// Binds the picture, made if it is not there.
    GLuint BindPicture() {
        if (!picture) {
            picture.emplace();
            glBindFramebuffer(GL_FRAMEBUFFER, picture->buffer);
            Attach(picture->color, GL_COLOR_ATTACHMENT0, GL_RGBA8);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, picture->buffer);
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
    GlTexture sceneColor;
    GlRenderbuffer sceneDepth;
    Picture smoothed;
    std::optional<Picture> picture;
};

GlRenderer::GlRenderer(Uploads::MeshData meshData)
    : m_uploads(meshData), m_smoothing(Shaders::kSmoothingVertex, Shaders::kSmoothingFragment, "") {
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

void GlRenderer::WarmUpWithin(double milliseconds) {
    if (!m_warmUp) m_warmUp.emplace();
    m_warmUp->milliseconds = milliseconds;
}

void GlRenderer::WarmUp(int width, int height) {
    if (!m_warmUp) m_warmUp.emplace();
    if (m_warmUp->done) return;
    DrawStandIns(PrepareTargets(width, height, true, false), width, height, std::numeric_limits<double>::infinity());
}

GLuint GlRenderer::PrepareTargets(int width, int height, bool ownPicture, bool betweenBars) {
    if (!m_targets || m_targets->width != width || m_targets->height != height) {
        m_targets.reset();
        m_targets = std::make_unique<Targets>(width, height);
        m_lastScene.reset();
        m_sceneChanges.Forget();
        m_smoothedKept = false;
    }
    if (!ownPicture && !betweenBars) m_targets->picture.reset();
    return ownPicture || betweenBars ? m_targets->BindPicture() : kWindowBuffer;
}

void GlRenderer::DrawStandIns(GLuint canvas, int width, int height, double milliseconds) {
    WarmUpState& warmUp = *m_warmUp;
    if (warmUp.standIns.empty()) {
        // The painters say what they tell apart; the world's quads are drawn into the scene, the screen's onto the
        // canvas.
        warmUp.textures = StandInTextures();
        for (const std::shared_ptr<const Texture>& texture : warmUp.textures) {
            // Models, sprites in the world and particles draw sprites' own textures, which all have mipmaps.
            const bool inScene = !texture || texture->mipmaps;
            for (Frame& frame : inScene ? MeshPainter::EveryKindOfDraw(texture) : std::vector<Frame>{}) {
                // The sweep of light runs over the game's plain models only (machines, the car, the boxers), so a
                // textured one, with a program of its own, would be prepared when first drawn.
                if (texture && frame.meshes.front().shader == Shader::Sweep) continue;
                warmUp.standIns.push_back({std::move(frame)});
            }
            // Every quad that the game draws has a picture: a sprite's or particle's own, or the canvas's page, on
            // which even a plain colour is a white patch. So the quads' program without one is never prepared.
            if (!texture) continue;
            for (Frame& frame : inScene ? QuadPainter::EveryKindOfBatch(texture, QuadStyle::Space::World, width, height)
                                        : std::vector<Frame>{}) {
                warmUp.standIns.push_back({std::move(frame)});
            }
            for (Frame& frame : QuadPainter::EveryKindOfBatch(texture, QuadStyle::Space::Screen, width, height)) {
                warmUp.standIns.push_back({std::move(frame), true});
            }
        }
    }
    const double start = Milliseconds();
    DrawStats stats;
    // One pixel of the scene, cleared before it is drawn, or of the canvas, which the picture covers whole. So the
    // scene drawn before is not shown again, nor drawn over in places.
    m_lastScene.reset();
    m_sceneChanges.Forget();
    glViewport(0, 0, 1, 1);
    for (; warmUp.next < warmUp.standIns.size() && Milliseconds() - start < milliseconds; ++warmUp.next) {
        const StandIn& standIn = warmUp.standIns[warmUp.next];
        glBindFramebuffer(GL_FRAMEBUFFER, standIn.onCanvas ? canvas : static_cast<GLuint>(m_targets->scene));
        m_meshes.Draw(standIn.frame, MeshPainter::Layer::Scene, m_uploads, stats);
        m_quads.Prepare(standIn.frame);
        m_quads.Draw(standIn.frame, standIn.onCanvas ? QuadStyle::Space::Screen : QuadStyle::Space::World, m_uploads,
                     stats);
    }
    if (warmUp.next < warmUp.standIns.size()) return;
    // Beneath a dimming backdrop the scene is copied onto the canvas as it is, which the driver does with code of its
    // own, some thirty milliseconds in the making.
    m_targets->Copy(m_targets->scene, canvas, 0);
    // A scene drawn again in places clears only those, which the driver does by drawing, and its smoothed picture is
    // copied onto the canvas.
    glBindFramebuffer(GL_FRAMEBUFFER, m_targets->scene);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glDepthMask(GL_TRUE);
    Clear(Color{0, 0, 0, 1}, GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    m_targets->Copy(m_targets->smoothed.buffer, canvas, 0);
    // The stand-ins and their textures go with the next picture.
    warmUp.done = true;
    std::vector<StandIn>().swap(warmUp.standIns);
    std::vector<std::shared_ptr<const Texture>>().swap(warmUp.textures);
}

DrawStats GlRenderer::DrawFrame(const Frame& frame, bool ownPicture, int windowWidth, int windowHeight) {
    const bool betweenBars = !ownPicture && (windowWidth != frame.width || windowHeight != frame.height);
    const GLuint canvas = PrepareTargets(frame.width, frame.height, ownPicture, betweenBars);
    Targets& targets = *m_targets;
    m_uploads.DropUnused();
    if (m_warmUp && m_warmUp->milliseconds > 0 && !m_warmUp->done) {
        DrawStandIns(canvas, frame.width, frame.height, m_warmUp->milliseconds);
    }
    const std::optional<SceneDrawn> lastScene = std::exchange(m_lastScene, std::nullopt);
    UploadTextures(frame);
    m_quads.Prepare(frame);
    DrawStats stats;

    glViewport(0, 0, frame.width, frame.height);
    // Under a window that hides the whole screen, the scene would be drawn only to be painted over.
    if (!frame.cover) {
        // While a window's sprites are rasterised for its first picture, the scene beneath it is that of the picture
        // before, where that was of the frame before and the camera stands where it stood: one picture old, and never
        // two in a row.
        const Matrix toClip = frame.projection * frame.view;
        const bool sceneKept = frame.sceneAsBefore && lastScene && lastScene->frame + 1 == frame.number &&
                               PixelsMoved(lastScene->toClip, toClip, frame.width, frame.height) < kStill;
        std::optional<std::vector<PixelArea>> changed = std::vector<PixelArea>{};
        if (!sceneKept) {
            changed = DrawScene(frame, stats);
            m_lastScene = SceneDrawn{frame.number, toClip};
        }

        // Beneath a dimming backdrop the edges are too faint to need smoothing.
        if (frame.dimmed) {
            targets.Copy(targets.scene, canvas, 0);
            m_smoothedKept = false;
        } else {
            Smooth(changed, canvas, stats);
        }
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
    ReleaseCompilerOnceWarm();
    return stats;
}

void GlRenderer::ReleaseCompilerOnceWarm() {
    if (!IsWarm()) return;
    // The smoothing's own program, and the painters'.
    const std::size_t programs = 1 + m_meshes.ProgramCount() + m_quads.ProgramCount();
    if (programs == m_programsCompiled) return;
    glReleaseShaderCompiler();
    m_programsCompiled = programs;
}

void GlRenderer::UploadTextures(const Frame& frame) {
    for (const MeshDraw& draw : frame.meshes) {
        if (draw.texture) m_uploads.Bind(draw.texture, MeshPainter::kWrap);
    }
    for (const QuadBatch& batch : frame.batches) {
        if (batch.style.texture) m_uploads.Bind(batch.style.texture, QuadPainter::kWrap);
    }
    m_uploads.DropRetired();
}

std::optional<std::vector<PixelArea>> GlRenderer::DrawScene(const Frame& frame, DrawStats& stats) {
    std::optional<std::vector<PixelArea>> changed = m_sceneChanges.Since(frame);
    glBindFramebuffer(GL_FRAMEBUFFER, m_targets->scene);
    glDepthMask(GL_TRUE);
    if (!changed) {
        Clear(frame.background, GL_DEPTH_BUFFER_BIT);
        m_meshes.Draw(frame, MeshPainter::Layer::Scene, m_uploads, stats);
        m_quads.Draw(frame, QuadStyle::Space::World, m_uploads, stats);
        m_meshes.Draw(frame, MeshPainter::Layer::InFront, m_uploads, stats);
        return changed;
    }
    if (changed->empty()) return changed;

    // All that the painters read of a frame but its draws.
    m_part.number = frame.number;
    m_part.width = frame.width;
    m_part.height = frame.height;
    m_part.time = frame.time;
    m_part.view = frame.view;
    m_part.projection = frame.projection;
    m_part.lighting = frame.lighting;
    m_part.poses = frame.poses;
    m_part.palettes = frame.palettes;
    for (const PixelArea& area : *changed) DrawSceneWithin(frame, area, stats);
    glDisable(GL_SCISSOR_TEST);
    return changed;
}

void GlRenderer::DrawSceneWithin(const Frame& frame, const PixelArea& area, DrawStats& stats) {
    // Each draw that reaches the area is drawn there as the whole scene draws it, in the same order among the
    // others: the pixels come out the same. Draws that cannot reach it would add nothing there.
    m_part.meshes.clear();
    for (std::size_t i = 0; i < frame.meshes.size(); ++i) {
        if (m_sceneChanges.MeshMeets(i, area)) m_part.meshes.push_back(frame.meshes[i]);
    }
    // The batches keep their places among the quads that the painter has been handed.
    m_part.batches.clear();
    for (std::size_t i = 0; i < frame.batches.size(); ++i) {
        if (m_sceneChanges.BatchMeets(i, area)) m_part.batches.push_back(frame.batches[i]);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_targets->scene);
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.lowX, area.lowY, area.highX - area.lowX, area.highY - area.lowY);
    glDepthMask(GL_TRUE);
    Clear(frame.background, GL_DEPTH_BUFFER_BIT);
    m_meshes.Draw(m_part, MeshPainter::Layer::Scene, m_uploads, stats);
    m_quads.Draw(m_part, QuadStyle::Space::World, m_uploads, stats,
                 Rect{{area.lowX, area.lowY}, {area.highX, area.highY}});
    m_meshes.Draw(m_part, MeshPainter::Layer::InFront, m_uploads, stats);
}

void GlRenderer::Smooth(const std::optional<std::vector<PixelArea>>& changed, GLuint canvas, DrawStats& stats) {
    const int width = m_targets->width, height = m_targets->height;
    const PixelArea whole{0, 0, width, height};
    // A scene drawn whole, as while the camera moves, is likely to be drawn whole again: it is smoothed straight
    // where the canvas goes, and kept smoothed from the next picture on.
    const bool kept = changed.has_value();
    std::vector<PixelArea> areas{whole};
    if (changed && m_smoothedKept) {
        areas.clear();
        for (const PixelArea& area : *changed) {
            PixelArea reached = area.Widened(Shaders::kSmoothingReach + 1, width, height);
            // Areas that came to overlap are smoothed as one.
            for (auto other = areas.begin(); other != areas.end();) {
                if (!other->Meets(reached)) {
                    ++other;
                    continue;
                }
                reached = PixelArea::Joined(*other, reached);
                areas.erase(other);
                other = areas.begin();
            }
            areas.push_back(reached);
        }
    }
    m_smoothedKept = kept;

    glBindFramebuffer(GL_FRAMEBUFFER, kept ? static_cast<GLuint>(m_targets->smoothed.buffer) : canvas);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    m_smoothing.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_targets->sceneColor);
    glBindVertexArray(m_noVertices);
    for (const PixelArea& area : areas) {
        area == whole ? glDisable(GL_SCISSOR_TEST) : glEnable(GL_SCISSOR_TEST);
        glScissor(area.lowX, area.lowY, area.highX - area.lowX, area.highY - area.lowY);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats.drawCalls;
        ++stats.triangles;
    }
    glDisable(GL_SCISSOR_TEST);
    // Left bound, the texture would have the software driver set aside a copy of it each time the next scene is drawn
    // into it, at a cost of a few milliseconds.
    glBindTexture(GL_TEXTURE_2D, 0);
    if (kept) m_targets->Copy(m_targets->smoothed.buffer, canvas, 0);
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
