#include "platform/gl/MeshPainter.h"

#include "platform/gl/Shaders.h"

#include <fmt/core.h>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

namespace ringside {
namespace {

/// As many as fit the uniforms that every device has.
constexpr int kMaxPoses = 64;
constexpr Vector3 kSweepSlant{0.5f, 0.87f, 0};
constexpr float kSweepSeconds = 1.4f;
/// How far the band of light travels to either side, and half its width, in radii of the mesh.
constexpr float kSweepTravel = 1.3f;
constexpr float kSweepWidth = 0.28f;
/// Where the band of light lies, in its half widths, on a plain mesh that shows none: far enough that it adds nothing.
constexpr float kNoSweep = -2;
/// About a fifteenth of a full picture's triangles: small enough that the driver starts early, large enough that a
/// part is worth starting. The driver keeps what it prepared for each triangle of a part (the values that its pixels
/// mix) after drawing it, until it takes that memory for another part, so a part of 6,000 left some 2 MB held after
/// the picture.
constexpr int kTrianglesPerPart = 2000;
/// The driver keeps the memory of as many parts as it ever had waiting at once, so as each part is handed over, the
/// painter waits for the one before it to be drawn: the driver draws one part while the next is prepared.
constexpr std::size_t kPartsWaiting = 1;
/// A solid surface leaves out the clear places of its texture, so that they hide nothing behind them; a surface seen
/// through keeps every pixel, as it blends them all. One program draws both.
constexpr float kCutOff = 0.02f;
constexpr float kKeepAll = -1;

const MeshSection& SectionOf(const MeshDraw& draw) {
    return draw.mesh->sections[draw.section];
}

/// A surface seen through shows no sweep of light.
bool Sweeps(const MeshDraw& draw) {
    return draw.shader == Shader::Sweep && !SectionOf(draw).translucent;
}

/// Plain meshes draw their surface, their outline and their sweep of light with one program, told apart by uniforms:
/// each program is some 1 MB in the driver. A textured mesh has no outline, and a sweep only where it is drawn.
bool DrawnPlain(const MeshDraw& draw, bool outline) {
    return !draw.texture || outline;
}

bool IsSolid(const MeshDraw& draw) {
    return !SectionOf(draw).translucent && draw.tint.a >= 1;
}

void SetNoSweep(Program& program) {
    program.Set("sweepDirection", Vector3{0});
    program.Set("sweepPlace", kNoSweep);
}

void SetSurface(Program& program, const Frame& frame, const MeshDraw& draw, bool sweep) {
    program.Set("palette", std::span{frame.palettes}.subspan(draw.firstColor, draw.mesh->colors.size()));
    program.Set("flash", draw.outline.WithAlpha(draw.flash));
    program.Set("unlit", draw.shader == Shader::Unlit ? 1.0f : 0.0f);
    const Vector3 towardsSun = glm::normalize(frame.lighting.towardsSun);
    program.Set("towardsSun", towardsSun);
    program.Set("towardsGleam", glm::normalize(towardsSun + Vector3{Vector4{-kForward, 0} * frame.view}));
    program.Set("sun", frame.lighting.sun);
    program.Set("shade", frame.lighting.shade);
    if (draw.texture) program.Set("cutOff", SectionOf(draw).translucent ? kKeepAll : kCutOff);
    if (!sweep) {
        // The plain program draws a sweep of light wherever its band is.
        if (!draw.texture) SetNoSweep(program);
        return;
    }

    const float travelled = Lerp(-kSweepTravel, kSweepTravel, glm::fract(frame.time / kSweepSeconds)) * draw.radius;
    const float width = kSweepWidth * draw.radius;
    program.Set("sweepDirection", Vector3{Vector4{kSweepSlant, 0} * frame.view} / width);
    program.Set("sweepPlace", (glm::dot(draw.center, kSweepSlant) + travelled) / width);
}

void SetOutline(Program& program, const Frame& frame, const MeshDraw& draw) {
    program.Set("outlineReach", MeshPainter::OutlineReach(frame));
    program.Set("outlineColor", draw.outline);
    SetNoSweep(program);
}

/// One triangle over the whole of clip space, clockwise as it faces the camera, in a section that can be covered and
/// one that is seen through.
std::shared_ptr<const Mesh> StandInMesh() {
    auto mesh = std::make_shared<Mesh>();
    for (const Vector2 corner : {Vector2{-1, -1}, Vector2{-1, 3}, Vector2{3, -1}}) {
        mesh->vertices.push_back({.position = {corner, 0.5f}, .uv = corner, .normal = {0, 0, -127, 0}});
    }
    mesh->indices = {0, 1, 2, 0, 1, 2};
    mesh->sections = {{.firstIndex = 0, .indexCount = 3}, {.translucent = true, .firstIndex = 3, .indexCount = 3}};
    mesh->parts.emplace_back();
    mesh->colors = {Color{1, 1, 1, 1}};
    return mesh;
}

}  // namespace

int MeshPainter::TrianglesOf(const MeshDraw& draw) {
    const bool solid = IsSolid(draw);
    const int passes = 1 + ((solid && draw.outline.a > 0) || (!solid && !SectionOf(draw).translucent) ? 1 : 0);
    return SectionOf(draw).indexCount / 3 * draw.copies * passes;
}

Vector3 MeshPainter::OutlineReach(const Frame& frame) {
    return frame.projection * Vector4{kOutlineWidth, kOutlineWidth, kOutlineDepth, 0};
}

std::vector<Frame> MeshPainter::EveryKindOfDraw(const std::shared_ptr<const Texture>& texture) {
    const std::shared_ptr<const Mesh> mesh = StandInMesh();
    std::vector<Frame> frames;
    for (const Shader shader : {Shader::Lit, Shader::Unlit, Shader::Sweep}) {
        for (const int section : {0, 1}) {
            for (const float alpha : {1.0f, 0.5f}) {
                for (const float outline : {0.0f, 1.0f}) {
                    Frame& frame = frames.emplace_back(Frame{.width = 1, .height = 1});
                    frame.poses = {Matrix{1}};
                    frame.palettes = mesh->colors;
                    frame.meshes.push_back({.mesh = mesh,
                                            .section = section,
                                            .shader = shader,
                                            .tint = Color{1, 1, 1, alpha},
                                            .texture = texture,
                                            .outline = Color{1, 1, 1, outline},
                                            .radius = 1});
                }
            }
        }
    }
    return frames;
}

void MeshPainter::Draw(const Frame& frame, Layer layer, Uploads& uploads, DrawStats& stats) {
    std::vector<const MeshDraw*> solid, seeThrough;
    for (const MeshDraw& draw : frame.meshes) {
        if ((draw.order > 0) == (layer == Layer::InFront)) (IsSolid(draw) ? solid : seeThrough).push_back(&draw);
    }
    if (solid.empty() && seeThrough.empty()) return;

    // Small things stand before large ones, and what is hidden need not be shaded.
    std::ranges::stable_sort(solid, {}, &MeshDraw::radius);
    std::ranges::stable_sort(seeThrough, {}, [](const MeshDraw* draw) {
        return std::pair{draw->order, -draw->center.z};
    });

    const Job job{frame, uploads, stats};
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    if (layer == Layer::InFront) glClear(GL_DEPTH_BUFFER_BIT);

    glDisable(GL_BLEND);
    for (const MeshDraw* draw : solid) {
        if (!draw->texture) DrawSection(job, *draw, Style::Surface);
    }
    // A texture may have clear places, which show what was drawn before.
    glEnable(GL_BLEND);
    for (const MeshDraw* draw : solid) {
        if (draw->texture) DrawSection(job, *draw, Style::Surface);
    }
    for (const MeshDraw* draw : seeThrough) DrawSeeThrough(job, *draw);
    glDepthMask(GL_TRUE);
    for (const MeshDraw* draw : solid) {
        if (draw->outline.a > 0) DrawSection(job, *draw, Style::Outline);
    }
    glDisable(GL_CULL_FACE);
}

void MeshPainter::DrawSeeThrough(const Job& job, const MeshDraw& draw) {
    if (!SectionOf(draw).translucent) {
        // A fading figure shows only its nearest surface, not its insides. Its depth goes first, blended as nothing,
        // in the state of the solid surfaces and outlines, which the driver has already.
        glDepthMask(GL_TRUE);
        DrawSection(job, draw, Style::Depth);
    }
    glDepthMask(GL_FALSE);
    DrawSection(job, draw, Style::Surface);
}

void MeshPainter::DrawSection(const Job& job, const MeshDraw& draw, Style style) {
    const Frame& frame = job.frame;
    const int parts = static_cast<int>(draw.mesh->parts.size());
    Program& program = ProgramFor(draw, style);
    program.Use();
    program.Set("viewProjection", frame.projection * frame.view);
    program.Set("partCount", parts);
    program.Set("tint", draw.tint);
    program.Set("shown", style == Style::Depth ? 0.0f : 1.0f);
    if (DrawnPlain(draw, style == Style::Outline)) program.Set("outlining", style == Style::Outline ? 1 : 0);
    style == Style::Outline ? SetOutline(program, frame, draw)
                            : SetSurface(program, frame, draw, style == Style::Surface && Sweeps(draw));
    const GLenum indexType = job.uploads.Bind(draw.mesh);
    const std::size_t indexBytes = IndexBytes(indexType);
    if (draw.texture) job.uploads.Bind(draw.texture, kWrap);
    glFrontFace(draw.mirrored ? GL_CCW : GL_CW);

    const MeshSection& section = SectionOf(draw);
    const int copiesPerCall = kMaxPoses / parts;
    for (int done = 0; done < draw.copies; done += copiesPerCall) {
        const int copies = std::min(copiesPerCall, draw.copies - done);
        m_rows.clear();
        for (const Matrix& pose : std::span{frame.poses}.subspan(draw.firstPose + done * parts, copies * parts)) {
            const Matrix rows = glm::transpose(pose);
            m_rows.insert(m_rows.end(), {rows[0], rows[1], rows[2]});
        }
        program.Set("poses", std::span<const Vector4>{m_rows});
        glDrawElementsInstanced(GL_TRIANGLES, section.indexCount, indexType,
                                reinterpret_cast<const void*>(section.firstIndex * indexBytes), copies);
        ++job.stats.drawCalls;
        job.stats.triangles += section.indexCount / 3 * copies;
        m_trianglesHeld += section.indexCount / 3 * copies;
        if (m_trianglesHeld >= kTrianglesPerPart) HandOver();
    }
}

MeshPainter::~MeshPainter() {
    for (const GLsync part : m_partsWaiting) glDeleteSync(part);
}

void MeshPainter::HandOver() {
    m_partsWaiting.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();
    m_trianglesHeld = 0;
    for (; m_partsWaiting.size() > kPartsWaiting; m_partsWaiting.pop_front()) {
        glClientWaitSync(m_partsWaiting.front(), 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(m_partsWaiting.front());
    }
}

Program& MeshPainter::ProgramFor(const MeshDraw& draw, Style style) {
    std::string variant = "#define OUTLINES\n#define SWEEP\n";
    if (!DrawnPlain(draw, style == Style::Outline)) {
        variant = "#define TEXTURED\n";
        if (style == Style::Surface && Sweeps(draw)) variant += "#define SWEEP\n";
    }
    if (const auto known = m_programs.find(variant); known != m_programs.end()) return known->second;

    const std::string defines =
        fmt::format("{}#define MAX_POSES {}\n#define MAX_COLORS {}\n#define FULL_SHARE {:.1f}\n", variant, kMaxPoses,
                    Mesh::kMaxColors, MeshVertex::kFullShare);
    return m_programs.try_emplace(variant, Shaders::kMeshVertex, Shaders::kMeshFragment, defines).first->second;
}

}  // namespace ringside
