/*
 * Maps the elapsed share of a movement onto its progress. Apart from OutBounce, an Out curve is
 * its In curve turned around, 1 - In(1 - t), which is why those cases work with the rest.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace ringside {
namespace {

// Dips below 0 before it rises: at t = 0.5 it gives about -0.088, and OutBack therefore about
// 1.088. Users of the result must cope with values outside 0 to 1.
float Back(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three ever smaller hops, all on one parabola.
float Bounce(float t) {
    struct Hop {
        float end, middle, top;
    };
    constexpr Hop kHops[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {2.75f, 2.625f, 0.984375f}};
    // Stretches time so that the fall is plain x * x, landing at x = 1. For t = 0.5, x is 1.375,
    // which lies in the second hop: 0.125 squared plus 0.75 gives 0.765625.
    const float x = t * kHops[3].end;
    for (const Hop& hop : kHops) {
        if (x < hop.end) return (x - hop.middle) * (x - hop.middle) + hop.top;
    }
    return 1;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Settles both ends without the formulas, whose rounding might miss 0 or 1 by a little.
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - rest * rest);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return 1 - Back(rest);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

}  // namespace ringside
