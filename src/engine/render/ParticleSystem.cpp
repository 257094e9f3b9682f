/*
 * Keeps a list of playings, each a seed with a start and an end, and computes the particles from
 * it whenever a picture needs them. Play, Stop and Clear change the lists of this system and those
 * below it. Draw serves systems in the scene and gives way when there is a canvas above, where
 * Paint does the work; both shape their sprites with MakeQuad.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/drawing/Painter.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ringside {
namespace {

constexpr std::string_view kUsualSprite = "Fx/glow";

}  // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetNode().GetComponentsInChildren<ParticleSystem>()) system->StartRun();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : GetNode().GetComponentsInChildren<ParticleSystem>()) {
        // The minimum keeps a run that has already ended from being prolonged.
        for (Run& run : system->m_runs) run.end = std::min(run.end, Time::Now());
    }
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : GetNode().GetComponentsInChildren<ParticleSystem>()) system->m_runs.clear();
}

bool ParticleSystem::IsPlaying() const {
    return !m_runs.empty() && Time::Now() < m_runs.back().end;
}

std::vector<Particle> ParticleSystem::LivingParticles() const {
    std::vector<Particle> particles;
    for (const Run& run : m_runs) {
        if (IsOver(run)) continue;
        // Times are passed relative to the start: a run from 10 to 12, seen at 11, has elapsed 1
        // and cut-off 2.
        AddLivingParticles(*this, {run.seed, Time::Now() - run.start, run.end - run.start, IsOnCanvas()}, particles);
    }
    return particles;
}

void ParticleSystem::Draw(const Camera& camera, Frame& frame) const {
    if (m_runs.empty() || IsOver(m_runs.back())) return;
    const Matrix& place = GetNode().LocalToWorld();
    const float scale = LargestScale(place);
    if (!camera.Sees(place[3], Reach(*this) * scale) || IsOnCanvas()) return;

    const QuadStyle style{SpriteTexture(sprite), QuadStyle::Space::World, sortingOrder, !inFront};
    const Quaternion facing = camera.GetNode().Rotation();
    for (const Particle& particle : LivingParticles()) {
        frame.Add(style, MakeQuad(particle, place, facing * kRight * scale, facing * kUp * scale));
    }
}

void ParticleSystem::Paint(Painter& painter) {
    const Vector2 reach{Reach(*this)};
    if (!painter.Place().VisibleBounds({-reach, reach})) return;
    const std::vector<Particle> particles = LivingParticles();
    if (particles.empty()) return;

    const auto texture = SpriteTexture(sprite);
    // The identity leaves the quads in the effect's own units, the same ones as in the reach test
    // above.
    for (const Particle& particle : particles) painter.DrawQuad(texture, MakeQuad(particle, Matrix{1}, kRight, kUp));
}

void ParticleSystem::Awake() {
    // Unlike other canvas elements it needs no rectangle, so the base is not called.
    if (!sprite) sprite = LoadSprite(kUsualSprite);
}

void ParticleSystem::OnEnable() {
    Listed::OnEnable();
    if (playOnAwake) StartRun();
}

void ParticleSystem::OnDisable() {
    Listed::OnDisable();
    // Game time goes on while the system is off, so a run left here would resume partway and could
    // keep OnEnable from starting a new one.
    m_runs.clear();
}

void ParticleSystem::StartRun() {
    if (!IsActiveAndEnabled()) return;
    const double now = Time::Now();
    // An effect that is switched on and played in one step plays once.
    if (IsPlaying() && (loop || m_runs.back().start == now)) return;

    // Runs that are over go only now, so the readers must skip them until then. Runs with
    // particles still flying stay beside the new one.
    std::erase_if(m_runs, [this](const Run& run) { return IsOver(run); });
    // Ending a hair early keeps rounding from letting in the next round's burst.
    constexpr double kHair = 1e-4;
    // The delay counts here because births are compared with the cut-off after it is added. With
    // duration 1 and no delay, the burst due at 1 falls after 0.9999 and is refused.
    const double end = loop ? std::numeric_limits<double>::infinity() : now + delay + duration - kHair;
    m_runs.push_back({Runtime::Current().EffectsRandom().NextBits(), now, end});
}

bool ParticleSystem::IsOver(const Run& run) const {
    // A particle born just before the end can live for the longest lifetime. The range may be
    // written either way round, hence the maximum.
    return Time::Now() > run.end + std::max(lifetime[0], lifetime[1]);
}

bool ParticleSystem::IsOnCanvas() const {
    return GetNode().GetComponentInParent<Canvas>() != nullptr;
}

Quad ParticleSystem::MakeQuad(const Particle& particle, const Matrix& place, Vector3 right, Vector3 up) const {
    float angle = particle.degrees * kDegToRad;
    if (align) {
        // The 0 keeps the node's position out of the velocity.
        const Vector3 flight = place * Vector4{particle.velocity, 0};
        // The angle that turns the sprite's up side to the flight: 0 when flying up, -90 degrees
        // when flying right.
        angle += std::atan2(-glm::dot(flight, right), glm::dot(flight, up));
    }
    // A particle's size is its width; a sprite of 20 by 40 becomes twice as high as that.
    const float aspect = sprite ? sprite->size.y / sprite->size.x : 1;
    const Vector3 width = (right * std::cos(angle) + up * std::sin(angle)) * particle.size.x;
    const Vector3 height = (up * std::cos(angle) - right * std::sin(angle)) * particle.size.y * aspect;
    return SpriteQuad(place * Vector4{particle.position, 1}, width, height, particle.color, additive);
}

}  // namespace ringside
