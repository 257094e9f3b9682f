#include "engine/render/Drawing.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Sprite.h"
#include "engine/input/Screen.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace ringside {
namespace {

/// The frame's clock starts over now and then, before a float grows too coarse for smooth motion.
constexpr double kClockPeriod = 4200;
/// Room for the quads of a busy picture, such as a long list in a window, is let go of once the pictures after it
/// need less than a quarter of it: they keep twice what the last one needed, and no list keeps less than this.
constexpr std::size_t kRoomKept = 64 * 1024;
constexpr std::size_t kRoomUnused = 4;

template <class T>
void Empty(std::vector<T>& items) {
    const std::size_t used = items.size();
    items.clear();
    if (items.capacity() * sizeof(T) <= kRoomKept || items.capacity() <= kRoomUnused * used) return;
    items.shrink_to_fit();
    items.reserve(std::max(2 * used, kRoomKept / sizeof(T)));
}

void Begin(Frame& frame) {
    static std::uint64_t composed = 0;
    frame.number = ++composed;
    frame.width = Screen::Width();
    frame.height = Screen::Height();
    frame.time = static_cast<float>(std::fmod(Time::Now(), kClockPeriod));
    frame.background = Frame{}.background;
    frame.lighting = {};
    frame.meshes.clear();
    frame.poses.clear();
    frame.palettes.clear();
    Empty(frame.quads);
    Empty(frame.batches);
    frame.cover.reset();
    frame.dimmed = false;
    frame.sceneAsBefore = false;
}

template <class Kind>
void DrawEach(const Camera& camera, Frame& frame) {
    for (const Handle<Kind>& item : Kind::AllEnabled()) {
        if (item && camera.DrawsLayer(item->GetNode().Layer())) Guarded([&] { item->Draw(camera, frame); });
    }
}

void DrawScene(const Camera& camera, Frame& frame) {
    frame.background = camera.backgroundColor;
    frame.view = camera.ViewMatrix();
    frame.projection = camera.ProjectionMatrix();
    if (const auto& lights = Light::AllEnabled(); !lights.empty()) {
        frame.lighting = {lights.back()->towardsSun, lights.back()->sun, lights.back()->shade};
    }
    DrawEach<Drawable>(camera, frame);
    DrawEach<ParticleSystem>(camera, frame);
}

bool CanShareCall(const Frame& frame, const MeshDraw& a, const MeshDraw& b) {
    const auto palette = [&](const MeshDraw& draw) {
        return std::span{frame.palettes}.subspan(draw.firstColor, draw.mesh->colors.size());
    };
    const auto look = [](const MeshDraw& draw) {
        return std::tie(draw.mesh, draw.section, draw.shader, draw.tint, draw.texture, draw.outline, draw.flash,
                        draw.mirrored, draw.order);
    };
    // A sweep runs across its own mesh, and fading meshes must be drawn from back to front.
    return look(a) == look(b) && a.shader != Shader::Sweep && a.tint.a >= 1 &&
           std::ranges::equal(palette(a), palette(b));
}

/// Turns draws that differ only in their poses into copies of one.
void MergeCopies(Frame& frame) {
    std::vector<MeshDraw> merged;
    std::vector<Matrix> poses;
    for (auto next = frame.meshes.begin(); next != frame.meshes.end(); ++next) {
        if (!next->mesh) continue;
        MeshDraw draw = *next;
        draw.firstPose = static_cast<int>(poses.size());
        draw.copies = 0;
        for (auto other = next; other != frame.meshes.end(); ++other) {
            if (other != next && !CanShareCall(frame, draw, *other)) continue;
            const auto first = frame.poses.begin() + other->firstPose;
            poses.insert(poses.end(), first, first + std::ssize(draw.mesh->parts));
            ++draw.copies;
            other->mesh = nullptr;
        }
        merged.push_back(std::move(draw));
    }
    frame.meshes = std::move(merged);
    frame.poses = std::move(poses);
}

}  // namespace

const Frame& ComposeFrame() {
    Frame& frame = Shared<Frame>();
    Begin(frame);
    PoseForPicture();
    Runtime::Current().Run(Phase::Layout);
    Runtime::Current().Run(Phase::Draw);
    if (const Handle<Camera> camera = Camera::Main()) {
        // As on the canvas, the textures new to the picture are noted, rasterised side by side, and drawn.
        const Frame::Mark before = frame.MarkNow();
        NoteNewSpriteTextures();
        DrawScene(*camera, frame);
        if (DrawNotedSpriteTextures()) {
            frame.Rewind(before);
            DrawScene(*camera, frame);
        }
    }
    MergeCopies(frame);
    return frame;
}

float LargestScale(const Matrix& matrix) {
    return std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
}

}  // namespace ringside
