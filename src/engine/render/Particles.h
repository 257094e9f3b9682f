#pragma once

#include "engine/core/Fields.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace ringside {

/// Numbers, or colours, that content writes with blanks between them.
template <class T>
struct Series {
    std::vector<T> values;
};

void ParseField(std::string_view text, Series<float>& series);
void ParseField(std::string_view text, Series<Color>& series);

/// What an effect emits, and how its particles move (docs/models.md). A Vector2 is a range to draw from.
struct ParticleSettings {
    int burst = 0;
    float rate = 0;
    float duration = 1;
    float delay = 0;
    bool loop = false;

    Vector2 lifetime{1};
    Vector2 size{1};
    Vector2 speed{0};
    Vector3 direction = kUp;
    float spread = 180;
    float radius = 0;
    Vector3 box{0};
    float gravity = 0;
    float drag = 0;

    Series<float> sizeOverLife{{1}};
    Series<float> alphaOverLife{{1, 1, 0}};
    Color startColor;
    Series<Color> colors{{Color{}}};
    Vector2 rotation{0};
    Vector2 spin{0};
    float tumble = 0;
    bool align = false;
};
BOOST_DESCRIBE_STRUCT(ParticleSettings, (),
                      (burst, rate, duration, delay, loop, lifetime, size, speed, direction, spread, radius, box,
                       gravity, drag, sizeOverLife, alphaOverLife, startColor, colors, rotation, spin, tumble, align))

/// One particle at one moment, in the effect's own space.
struct Particle {
    Vector3 position{};
    Vector3 velocity{};
    Vector2 size{};
    float degrees = 0;
    Color color;
};

/// One playing of an effect.
struct Emission {
    std::uint64_t seed = 0;
    double elapsed = 0;
    /// It emits nothing from this many seconds on.
    double cutOff = 0;
    /// On a canvas, particles stay in its plane.
    bool flat = false;
};

/// Appends the particles that are alive at the emission's time. Each is a formula of the seed, its number and its
/// age, so nothing has to be computed between two pictures.
void AddLivingParticles(const ParticleSettings& settings, const Emission& emission, std::vector<Particle>& particles);

/// No part of any particle gets further than this from the effect's origin.
float Reach(const ParticleSettings& settings);

}  // namespace ringside
