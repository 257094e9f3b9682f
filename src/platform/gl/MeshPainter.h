#pragma once

#include "engine/render/Frame.h"
#include "platform/gl/Program.h"
#include "platform/gl/Uploads.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ringside {

/// Draws a frame's meshes: the solid ones, then whatever can be seen through, then outlines.
class MeshPainter {
public:
    enum class Layer { Scene, InFront };
    /// A mesh's texture repeats beyond its edges.
    static constexpr GLint kWrap = GL_REPEAT;
    static constexpr float kOutlineWidth = 0.075f;
    /// An outline lies this far behind its mesh, so that it shows around the whole and not around each shape.
    static constexpr float kOutlineDepth = 0.8f;
    /// How far an outline swells its mesh in clip space: sideways in x and y, backwards in z.
    static Vector3 OutlineReach(const Frame& frame);
    /// The triangles that drawing it hands the driver: its surface, and its outline or its depth first where it has
    /// one.
    static int TrianglesOf(const MeshDraw& draw);

    /// A long frame goes to the driver in parts as it is drawn, so that a driver drawing on threads of its own (as
    /// the software renderer does) starts on each part while the next is prepared.
    void Draw(const Frame& frame, Layer layer, Uploads& uploads, DrawStats& stats);

    MeshPainter() = default;
    MeshPainter(const MeshPainter&) = delete;
    MeshPainter& operator=(const MeshPainter&) = delete;
    ~MeshPainter();

    /// How many programs it has made so far.
    std::size_t ProgramCount() const { return m_programs.size(); }

    /// A frame of one draw for each kind that the painter tells apart, with the texture or none: each shader, solid,
    /// fading and see-through, with and without an outline. Drawn, they meet every program with every state that
    /// the painter sets. Their camera sees clip space, and the triangle covers all of it.
    static std::vector<Frame> EveryKindOfDraw(const std::shared_ptr<const Texture>& texture);

private:
    /// A surface's depth alone is drawn without its sweep of light, which changes only its colour.
    enum class Style { Surface, Depth, Outline };

    /// What every draw call of one picture needs.
    struct Job {
        const Frame& frame;
        Uploads& uploads;
        DrawStats& stats;
    };

    void DrawSeeThrough(const Job& job, const MeshDraw& draw);
    void DrawSection(const Job& job, const MeshDraw& draw, Style style);
    Program& ProgramFor(const MeshDraw& draw, Style style);
    /// Lets the driver start on what it has been given.
    void HandOver();

    std::map<std::string, Program> m_programs;
    std::vector<Vector4> m_rows;
    int m_trianglesHeld = 0;
    /// The parts handed over whose drawing may not have finished.
    std::deque<GLsync> m_partsWaiting;
};

}  // namespace ringside
