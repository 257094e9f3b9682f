#pragma once

#include "engine/scene/Script.h"

namespace ringside::GameFramework::UI {

/// Keeps an ornament turning, hopping or throbbing. Put it on a node that no code moves.
class Motion final : public Script {
private:
    void Start() override;
    void Update() override;

    /// Degrees a second.
    float m_spin = 0;
    /// How far it swings to either side of its place.
    Vector2 m_bob{0};
    /// The share by which it grows and shrinks.
    float m_pulse = 0;
    /// Seconds for one swing.
    float m_period = 1;

    float m_time = 0;
    Vector3 m_restScale{1};

    RINGSIDE_FIELDS(Motion, (Script), m_spin, m_bob, m_pulse, m_period)
};

/// Makes a window spring up whenever it is shown.
class PopIn final : public Script {
private:
    void OnEnable() override { m_time = 0; }
    void OnDisable() override { GetNode().SetLocalScale(Vector3{1}); }
    void LateUpdate() override;

    float m_time = 0;

    RINGSIDE_FIELDS(PopIn, (Script))
};

}  // namespace ringside::GameFramework::UI
