/*
 * Plays a pooled effect at each click and puts one model in front by its sorting order.
 * ClickScreen creates its pool before it starts to listen, and stops listening before it destroys
 * the pool, so no click reaches a missing pool.
 */
#include "energy/legacy/SceneScripts.h"

#include "engine/render/ParticleSystem.h"
#include "framework/input/InputManager.h"
#include "framework/resource/ResPathDefine.h"

namespace ringside {
namespace {

constexpr int kPoolCapacity = 30;
constexpr float kPoolIdleSeconds = 180;
constexpr float kEffectSeconds = 3;
constexpr int kFrontmost = 9999;

}  // namespace

void ClickScreen::Start() {
    pool.CreateObjectPool("ClickScreenPool", kPoolCapacity, kPoolIdleSeconds, GetNode());
    InputManager::AddClickListener({this, &ClickScreen::Click});
}

void ClickScreen::OnDestroy() {
    InputManager::RemoveClickListener({this, &ClickScreen::Click});
    pool.DestroyObjectPool();
}

void ClickScreen::Click(float x, float y) {
    const Handle<Node> effect = pool.Spawn(ResPathDefine::WidgetPath::screenEffect);
    if (!effect) return;
    effect->SetPosition({x, y, 0});
    if (auto* particles = effect->GetComponentInChildren<ParticleSystem>()) particles->Play();
    // The effect goes back to the pool after three seconds, ready for a later tap.
    Delay(kEffectSeconds, {this, [this, effect] { ReCycle(effect); }});
}

void SetModleRener::Start() {
    if (m_Rebderer) m_Rebderer->sortingOrder = kFrontmost;
}

}  // namespace ringside
