#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/render/Frame.h"
#include "engine/render/Particles.h"

namespace ringside {

/// An effect of many small sprites, in the scene or on a canvas (docs/models.md). It takes no time in a logic step:
/// all it keeps is when it was played and stopped.
class ParticleSystem final : public Listed<ParticleSystem, CanvasElement>, public ParticleSettings {
public:
    SpriteRef sprite;
    bool playOnAwake = true;
    bool additive = false;
    bool inFront = false;
    int sortingOrder = 0;

    // These three also reach the systems below this one.

    /// Starts a new round beside the particles that are still flying. A loop that is running just goes on.
    void Play();
    /// Emits no more; the particles that are flying live out their time.
    void Stop();
    /// Stops, and takes all particles away.
    void Clear();

    /// From Play() until Stop() or the end of its round.
    bool IsPlaying() const;
    std::vector<Particle> LivingParticles() const;

    void Draw(const Camera& camera, Frame& frame) const;
    void Paint(Painter& painter) override;

private:
    /// One playing, in game time.
    struct Run {
        std::uint64_t seed = 0;
        double start = 0;
        double end = 0;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void StartRun();
    bool IsOver(const Run& run) const;
    bool IsOnCanvas() const;
    /// `right` and `up` span the plane in which the sprite lies, at the length of one of the effect's units.
    Quad MakeQuad(const Particle& particle, const Matrix& place, Vector3 right, Vector3 up) const;

    std::vector<Run> m_runs;

    RINGSIDE_FIELDS(ParticleSystem, (Component, ParticleSettings), sprite, playOnAwake, additive, inFront, sortingOrder)
};

}  // namespace ringside
