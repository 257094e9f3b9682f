#pragma once

#include "engine/render/Highlighter.h"
#include "engine/render/Model.h"
#include "engine/scene/Script.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioDefine.h"

namespace ringside {

/// How a model answers the player: a sweep of light that invites a tap, an outline during a buff, a flash on a tap.
/// Without a model it does nothing.
class ModleStreamerEffect final : public Script {
public:
    void ShowEffect(bool i);
    void ShowHighLightEffect(bool i);
    /// With `UseScale` the model also pulses and sounds.
    void ShowClickEffect(bool UseScale);

    bool IsSweeping() const { return EffectState; }
    bool IsOutlined() const { return isConstant; }

    bool IsError = false;
    /// 0 for silent taps; AudioDefine::ClickDT adds that sound once a second.
    int audioId = AudioDefine::click;

private:
    void Awake() override;
    void OnDestroy() override { scaleTweener.Kill(); }
    void BuildSweepMaterials();
    void SetUpHighlighter();
    void PlayTapSounds();

    Handle<Model> m_Renderer;
    MaterialList m_materials;
    MaterialList m_StreamerMats;
    Handle<Node> scaleTransForm;
    Tween scaleTweener;
    Handle<Highlighter> highlighter;
    float ClickEffectTime = 1;
    bool EffectState = false;
    bool isConstant = false;
    double audioTimes = 0;

    RINGSIDE_FIELDS(ModleStreamerEffect, (Script), m_Renderer, scaleTransForm, audioId, ClickEffectTime)
};

}  // namespace ringside
