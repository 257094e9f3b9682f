#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Args.h"
#include "engine/scene/Script.h"
#include "engine/tween/Tween.h"
#include "ui/framework/Bound.h"

namespace ringside {

/// The counter of a streak of taps. It pops at each one, and fades and goes a while after the last.
class Comboo final : public Script {
public:
    /// Its scale at rest.
    static constexpr Vector3 ori{0.01f};

    /// Takes the streak's bonus in percent.
    void RefreshData(const Args& arg);

private:
    static constexpr float kStreakSeconds = 2;

    void Awake() override;
    void Start() override { StartRoutine(FadeWhenIdle()); }
    Routine FadeWhenIdle();
    void Shrink();

    BoundText m_Num_Text;
    Handle<CanvasGroup> canvasGroup;
    Tween startTween;
    Tween endTween;
    float timeDes = kStreakSeconds;
};

}  // namespace ringside
