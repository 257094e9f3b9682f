#pragma once

#include "engine/render/Frame.h"
#include "platform/gl/MeshPainter.h"
#include "platform/gl/QuadPainter.h"
#include "platform/gl/SceneChanges.h"

#include <memory>
#include <optional>
#include <vector>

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

    /// The driver prepares its code for a state of drawing the first time that it meets it, in the middle of a
    /// picture. So the renderer meets every program with every state that its painters set, each in a stand-in
    /// frame drawn into one pixel that the picture then covers: from the next picture on, for about this long of
    /// each, until all are done.
    void WarmUpWithin(double milliseconds);
    /// Draws the stand-ins that are left at once, as for pictures of this size into a picture of its own.
    void WarmUp(int width, int height);
    bool IsWarm() const { return m_warmUp && m_warmUp->done; }

private:
    struct Targets;
    struct StandIn {
        Frame frame;
        /// Else into the scene.
        bool onCanvas = false;
    };
    struct WarmUpState {
        double milliseconds = 0;
        std::vector<std::shared_ptr<const Texture>> textures;
        std::vector<StandIn> standIns;
        std::size_t next = 0;
        bool done = false;
    };

    DrawStats DrawFrame(const Frame& frame, bool ownPicture, int windowWidth, int windowHeight);
    /// The targets for a frame of this size, and where its canvas goes.
    GLuint PrepareTargets(int width, int height, bool ownPicture, bool betweenBars);
    void DrawStandIns(GLuint canvas, int width, int height, double milliseconds);
    /// What is new to the driver goes to it, and has its mipmaps made, before anything is drawn: in the middle of the
    /// scene, making each level would wait for all that was drawn before it.
    void UploadTextures(const Frame& frame);
    /// Draws the scene into its target: whole, or within the areas where it changed, over the scene drawn last.
    /// Returns the areas drawn, or none for the whole.
    std::optional<std::vector<PixelArea>> DrawScene(const Frame& frame, DrawStats& stats);
    /// Draws again, within the area, every draw of the scene that can reach it.
    void DrawSceneWithin(const Frame& frame, const PixelArea& area, DrawStats& stats);
    /// Smooths the scene's edges onto the canvas's target, through the picture kept smoothed where the scene was
    /// drawn in places: there only those are smoothed again, widened by the smoothing's reach.
    void Smooth(const std::optional<std::vector<PixelArea>>& changed, GLuint canvas, DrawStats& stats);
    /// The driver's compiler keeps several megabytes of its own from the first program that it compiles. Once the
    /// warm-up has made the programs that play meets, they go, after any picture that had to make one more too.
    void ReleaseCompilerOnceWarm();

    std::unique_ptr<Targets> m_targets;
    Uploads m_uploads;
    MeshPainter m_meshes;
    QuadPainter m_quads;
    Program m_smoothing;
    GlVertexArray m_noVertices;
    std::optional<WarmUpState> m_warmUp;
    /// The scene drawn in the last picture, if that picture drew one.
    struct SceneDrawn {
        std::uint64_t frame = 0;
        /// From the world to its clip space.
        Matrix toClip;
    };
    std::optional<SceneDrawn> m_lastScene;
    /// What the scene's target holds, so that a scene that changed only in places is drawn there alone.
    SceneChanges m_sceneChanges;
    /// Whether the smoothed picture is that of the scene's target.
    bool m_smoothedKept = false;
    /// The draws of the scene within one area, on the frame's poses and colours.
    Frame m_part;
    std::size_t m_programsCompiled = 0;
};

}  // namespace ringside
