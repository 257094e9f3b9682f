/*
 * Shows three independent reactions on one model: a sweep by swapping material lists, an outline
 * or flash through a single Highlighter, and a scale pulse with sounds. Awake prepares all of them
 * once, and the Show methods then just switch them.
 */
#include "energy/effects/ModleStreamerEffect.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/util/Util.h"

namespace ringside {
namespace {

constexpr float kPulseScale = 1.3f;
constexpr float kPulseSeconds = 0.1f;
constexpr float kDefaultFlashSeconds = 1;
constexpr double kWobbleSoundGap = 1;

}  // namespace

void ModleStreamerEffect::Awake() {
    if (!m_Renderer) m_Renderer = GetNode().GetComponent<Model>();
    // Leaving here keeps the renderer and the highlighter empty, which is what the Show methods
    // test before they act.
    if (!m_Renderer) {
        IsError = true;
        Util::Log("[" + GetNode().Name() + "]对象的Renderer未找到");
        return;
    }
    BuildSweepMaterials();
    if (!scaleTransForm) scaleTransForm = GetNode().Parent();
    if (scaleTransForm) {
        // The pulse is built once, paused, and kept after it finishes, so that each tap can
        // restart it. That is why OnDestroy has to kill it.
        scaleTweener =
            Tweens::Scale(*scaleTransForm, Vector3{1}, kPulseSeconds).SetEase(Ease::Linear).SetAutoKill(false).Pause();
    }
    SetUpHighlighter();
}

// Only the first material sweeps, and a model always has one.
void ModleStreamerEffect::BuildSweepMaterials() {
    m_materials = m_Renderer->Materials();
    // The sweep works on copies, so the new shader does not reach the original materials, and
    // ShowEffect(false) can put those back unchanged.
    for (const auto& material : m_materials) m_StreamerMats.push_back(std::make_shared<Material>(*material));
    m_StreamerMats.front()->name = GetNode().Name() + "StreamerEffect";
    m_StreamerMats.front()->shader = Shader::Sweep;
}

void ModleStreamerEffect::SetUpHighlighter() {
    highlighter = GetNode().GetComponent<Highlighter>();
    if (!highlighter) {
        // The configured flash time counts only for a model that brings its own Highlighter; an
        // added one flashes for the default second.
        ClickEffectTime = kDefaultFlashSeconds;
        highlighter = GetNode().AddComponent<Highlighter>();
    }
    highlighter->StopGlow();
    highlighter->glowLoops = false;
    highlighter->glowDuration = ClickEffectTime;
}

void ModleStreamerEffect::ShowEffect(bool i) {
    // Repeating the current state is ignored, so callers may ask on every step without swapping
    // materials again.
    if (!m_Renderer || EffectState == i) return;
    EffectState = i;
    m_Renderer->SetMaterials(i ? m_StreamerMats : m_materials);
}

void ModleStreamerEffect::ShowHighLightEffect(bool i) {
    if (!highlighter) return;
    highlighter->StopGlow();
    highlighter->SetConstant(i);
    isConstant = i;
}

void ModleStreamerEffect::ShowClickEffect(bool UseScale) {
    if (!highlighter) return;
    // A steady outline takes the place of the flash, but the pulse and the sounds still follow.
    if (!isConstant) highlighter->StartGlow();
    if (!UseScale) return;
    if (scaleTransForm) {
        // The model jumps to 1.3 at once, and the tween brings it back to 1 within a tenth of a
        // second.
        scaleTransForm->SetLocalScale(Vector3{kPulseScale});
        scaleTweener.Restart();
    }
    PlayTapSounds();
}

void ModleStreamerEffect::PlayTapSounds() {
    if (audioId != 0) PlaySound(AudioDefine::Clickfigure);
    // After this sound at 5.0 seconds, a tap at 5.4 plays just the click, while one at 6.1 plays
    // both.
    if (audioId == AudioDefine::ClickDT && Time::Now() - audioTimes > kWobbleSoundGap) {
        audioTimes = Time::Now();
        PlaySound(AudioDefine::ClickDT);
    }
}

}  // namespace ringside
