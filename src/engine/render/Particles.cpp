/*
 * Works out which particles are alive, and where, from the settings, the seed and the elapsed
 * time, keeping nothing between calls. AddLivingParticles walks through the births recent enough
 * to matter and numbers them; AddIfAlive makes a generator from seed and number and draws the
 * particle's traits from it. The order of those draws must stay fixed within an effect's life, or
 * particles would change from picture to picture. Coast and Fall give the motion, and Reach uses
 * them for its bound.
 */
#include "engine/render/Particles.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace ringside {
namespace {

// Keeps the division by the round's length valid when the duration is 0.
constexpr float kShortestRound = 0.01f;
// Below this the formulas without drag are used, as the others divide by it.
constexpr float kNoDrag = 0.01f;

template <class T>
void ParseSeries(std::string_view text, Series<T>& series) {
    // Drops the default values first, so that the text replaces them. An empty list is refused
    // because Sample and the choice of a colour need at least one value.
    series.values.clear();
    for (const std::string_view item : SplitField(text, " ,")) ParseField(item, series.values.emplace_back());
    if (series.values.empty()) RejectField(text, "one value or more");
}

// Values are spaced evenly over the life. For 1, 1, 0 at share 0.75 the place is 1.5, halfway
// between the second and third, which gives 0.5. The minimums keep a share of 1 inside the list.
float Sample(const Series<float>& curve, float share) {
    const std::size_t last = curve.values.size() - 1;
    const float place = share * static_cast<float>(last);
    const auto index = std::min(static_cast<std::size_t>(place), last);
    return Lerp(curve.values[index], curve.values[std::min(index + 1, last)], place - static_cast<float>(index));
}

float Draw(Random& random, Vector2 range) {
    return random.Range(range[0], range[1]);
}

Vector3 DrawDirection(const ParticleSettings& settings, bool flat, Random& random) {
    if (flat) {
        const float angle = std::atan2(settings.direction.y, settings.direction.x) +
                            random.Range(-settings.spread, settings.spread) * kDegToRad;
        return {std::cos(angle), std::sin(angle), 0};
    }
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap instead of
    // crowding them at its middle. A spread of 60 draws from 0.5 to 1; 180 covers the whole
    // sphere. The cone is built about z and then turned.
    const float along = random.Range(std::cos(settings.spread * kDegToRad), 1);
    const float aside = std::sqrt(1 - along * along), around = random.Range(0, 2 * kPi);
    return LookRotation(settings.direction) * Vector3{aside * std::cos(around), aside * std::sin(around), along};
}

/// How far a speed of 1 carries in this time against the drag.
float Coast(float drag, float time) {
    return drag < kNoDrag ? time : (1 - std::exp(-drag * time)) / drag;
}

/// How far an acceleration of 1 does.
float Fall(float drag, float time) {
    return drag < kNoDrag ? time * time / 2 : (time - Coast(drag, time)) / drag;
}

void AddIfAlive(const ParticleSettings& settings, const Emission& emission, std::uint64_t number, double birth,
                std::vector<Particle>& particles) {
    Random random = Random{emission.seed + Random{number}.NextBits()}.Fork();
    // Births count from the end of the delay: with delay 1, birth 2 and 3.5 elapsed, the age is
    // 0.5.
    const auto age = static_cast<float>(emission.elapsed - settings.delay - birth);
    const float lifetime = Draw(random, settings.lifetime);
    // The caller selects by the longest lifetime, so many candidates have outlived their own and
    // end here.
    if (age < 0 || age >= lifetime || settings.delay + birth >= emission.cutOff) return;

    const Vector3 direction = DrawDirection(settings, emission.flat, random);
    const Vector3 launch = direction * Draw(random, settings.speed), pull = -kUp * settings.gravity;
    Vector3 start = direction * settings.radius;
    for (int axis = 0; axis < 3; ++axis) start[axis] += settings.box[axis] * random.Range(-0.5f, 0.5f);

    Particle& particle = particles.emplace_back();
    particle.position = start + launch * Coast(settings.drag, age) + pull * Fall(settings.drag, age);
    // The derivative of the position above, so that aligned sprites point along their path.
    particle.velocity = launch * std::exp(-settings.drag * age) + pull * Coast(settings.drag, age);
    particle.size = Vector2{Draw(random, settings.size) * Sample(settings.sizeOverLife, age / lifetime)};
    particle.degrees = Draw(random, settings.rotation);
    particle.degrees += Draw(random, settings.spin) * age;
    // Squeezes the height as if the sprite turned about its width, from a random phase; below 0 it
    // is upside down. A tumble of 2 makes one whole turn a second.
    if (settings.tumble > 0) particle.size.y *= std::cos(kPi * (settings.tumble * age + random.Range(0, 1)));

    const std::vector<Color>& colors = settings.colors.values;
    particle.color = settings.startColor * colors[random.Next(0, static_cast<int>(colors.size()))];
    particle.color.a *= Sample(settings.alphaOverLife, age / lifetime);
}

}  // namespace

void ParseField(std::string_view text, Series<float>& series) {
    ParseSeries(text, series);
}

void ParseField(std::string_view text, Series<Color>& series) {
    ParseSeries(text, series);
}

void AddLivingParticles(const ParticleSettings& settings, const Emission& emission, std::vector<Particle>& particles) {
    const double now = emission.elapsed - settings.delay;
    // Nothing born earlier can still be alive. The floor of 0 also keeps the casts to unsigned
    // valid during the delay, when the loops below add nothing.
    const double earliest = std::max(now - std::max(settings.lifetime[0], settings.lifetime[1]), 0.0);
    // Bursts take the even numbers and the steady stream the odd ones.
    const double round = std::max(settings.duration, kShortestRound);
    for (auto n = static_cast<std::uint64_t>(earliest / round); settings.burst > 0 && n * round <= now; ++n) {
        for (int i = 0; i < settings.burst; ++i) {
            // The number depends only on round and place in the burst, not on where the loop
            // began: the second particle of round 2 in bursts of 3 is 2 * (2 * 3 + 1) = 14.
            AddIfAlive(settings, emission, 2 * (n * settings.burst + i), n * round, particles);
        }
    }
    const double rate = settings.rate;
    for (auto n = static_cast<std::uint64_t>(earliest * rate); rate > 0 && n / rate <= now; ++n) {
        AddIfAlive(settings, emission, 2 * n + 1, n / rate, particles);
    }
}

// Adds the largest value of each term as if all pulled the same way, so the bound is loose but
// needs no particles.
float Reach(const ParticleSettings& settings) {
    const auto largest = [](Vector2 range) { return std::max(std::abs(range[0]), std::abs(range[1])); };
    const float life = largest(settings.lifetime);
    return settings.radius + glm::length(settings.box) / 2 + largest(settings.speed) * Coast(settings.drag, life) +
           std::abs(settings.gravity) * Fall(settings.drag, life) +
           largest(settings.size) * std::ranges::max(settings.sizeOverLife.values);
}

}  // namespace ringside
