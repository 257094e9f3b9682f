#include "ui/framework/effects/Motion.h"

#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ringside::GameFramework::UI {
namespace {

constexpr float kPopSeconds = 0.2f;
constexpr float kPopStartScale = 0.85f;

float Swing(float time, float period) {
    return std::sin(2 * std::numbers::pi_v<float> * time / period);
}

}  // namespace

void Motion::Start() {
    m_restScale = GetNode().LocalScale();
}

void Motion::Update() {
    const float before = Swing(m_time, m_period);
    m_time = std::fmod(m_time + Time::kStep, m_period);
    const float swing = Swing(m_time, m_period);

    Node& node = GetNode();
    if (m_spin != 0) node.Rotate({0, 0, m_spin * Time::kStep});
    if (m_pulse != 0) node.SetLocalScale(m_restScale * (1 + m_pulse * swing));
    // It moves by steps, so that its anchors can still carry it.
    if (m_bob != Vector2{0}) node.SetLocalPosition(node.LocalPosition() + Vector3{m_bob * (swing - before), 0});
}

// It waits for the late pass, so whoever opens the window still finds everything in its final place.
void PopIn::LateUpdate() {
    if (m_time >= kPopSeconds) return;
    m_time += Time::kStep;
    const float progress = Evaluate(Ease::OutBack, std::min(m_time / kPopSeconds, 1.0f));
    GetNode().SetLocalScale(Vector3{std::lerp(kPopStartScale, 1.0f, progress)});
}

}  // namespace ringside::GameFramework::UI
