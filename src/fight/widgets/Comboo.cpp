/*
 * Shows a streak's bonus and removes itself when the taps stop. Each RefreshData refills timeDes
 * and plays a pop, which Shrink then takes back to rest, while the routine begun in Start counts
 * timeDes down and finally fades and destroys the node.
 */
#include "fight/widgets/Comboo.h"

#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace ringside {
namespace {

constexpr Vector3 kPopScale{0.015f, 0.015f, 0.01f};
constexpr float kPopSeconds = 0.02f;
constexpr float kFadeSeconds = 1;

}  // namespace

void Comboo::Awake() {
    m_Num_Text = Binding{GetNode(), "Canvas/num#text"};
    canvasGroup = GetNode().GetComponentInChildren<CanvasGroup>();
}

void Comboo::RefreshData(const Args& arg) {
    m_Num_Text.SetText("x" + GeneralText(arg.Get<float>(0)) + "%");
    timeDes = kStreakSeconds;
    // The pop is built once and kept by SetAutoKill(false), so later taps only replay it.
    if (startTween) {
        startTween.Restart();
    } else {
        startTween =
            Tweens::Scale(GetNode(), kPopScale, kPopSeconds).SetAutoKill(false).OnComplete({this, &Comboo::Shrink});
    }
}

void Comboo::Shrink() {
    // Two shrinking tweens must not drive the same scale.
    endTween.Kill();
    endTween = Tweens::Scale(GetNode(), ori, kPopSeconds);
}

Routine Comboo::FadeWhenIdle() {
    while (timeDes > 0) {
        co_await EndOfFrame{};
        timeDes -= Time::DeltaTime();
    }
    Tweens::Fade(*canvasGroup, 0, kFadeSeconds).OnComplete({this, [this] { Destroy(GetNode()); }});
}

}  // namespace ringside
