/*
 * Shows a message that stays for a while and then fades, and plays a pooled effect at each tap.
 * OnAwake prepares the fade tween and the pool that the two handlers then reuse, so it has to run
 * before either. Without the tips node none of this is set up.
 */
#include "ui/framework/overlays/TipsUI.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "framework/GameFrameworkException.h"
#include "framework/input/InputManager.h"
#include "framework/resource/ResPathDefine.h"

namespace ringside::GameFramework::UI {
namespace {

constexpr float kShownSeconds = 2;
constexpr float kFadeSeconds = 1;

constexpr int kEffectCapacity = 30;
constexpr float kEffectPoolLifetime = 180;
constexpr float kEffectSeconds = 1;

}  // namespace

void TipsUI::OnAwake() {
    if (!m_Tips_Go) return;
    CustomInitComponent();
    Listen(LogicEvent::Logic_ShowTipsUI, &TipsUI::ShowTipsUI);
    InputManager::Instance().AddClickListener({this, &TipsUI::TouchEffect});
}

void TipsUI::CustomInitComponent() {
    canvasGroup = m_Tips_Go->GetOrAddComponent<CanvasGroup>();
    // Kept after it ends and started paused, so that one tween serves every message through
    // Restart.
    canvasGrouptweener = Tweens::Fade(*canvasGroup, 0, kFadeSeconds).SetDelay(kShownSeconds).SetAutoKill(false).Pause();
    pool.CreateObjectPool("ClickPool", kEffectCapacity, kEffectPoolLifetime, m_Tips_Go.GetNode());
}

void TipsUI::OnOpen() {
    // Null when OnAwake found no tips node.
    if (canvasGroup) canvasGroup->SetAlpha(0);
}

void TipsUI::OnDestroy() {
    // Must name the same object and method as the registration in OnAwake.
    InputManager::Instance().RemoveClickListener({this, &TipsUI::TouchEffect});
    pool.DestroyObjectPool();
}

void TipsUI::ShowTipsUI(const Args& args) {
    if (args.Size() == 0) return;
    m_Content_Text.SetLocalized(args.Get<std::string>(0));
    canvasGroup->SetAlpha(1);
    // Begins the delay anew, so a message arriving during the fade also gets its full two seconds.
    canvasGrouptweener.Restart();
}

void TipsUI::TouchEffect(float x, float y) {
    Node* effect = pool.Spawn(ResPathDefine::WidgetPath::screenEffect);
    if (!effect) ThrowMisuse("The tap effect has no template.");
    effect->SetParent(m_Tips_Go.GetNode());
    effect->SetLocalScale(Vector3{1});
    effect->GetOrAddComponent<RectTransform>().SetAnchoredPosition(ScreenToLocalPoint(*m_Tips_Go.GetNode(), {x, y}));
    if (auto* particles = effect->GetComponent<ParticleSystem>()) particles->Play();
    StartRoutine(ReCycle(effect));
}

Routine TipsUI::ReCycle(Handle<Node> obj) {
    co_await Seconds{kEffectSeconds};
    // The effect may have been destroyed during the wait, so the handle is tested before it goes
    // back to the pool.
    if (obj) pool.UnSpawn(obj.Get());
}

}  // namespace ringside::GameFramework::UI
