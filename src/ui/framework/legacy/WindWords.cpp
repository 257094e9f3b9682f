/*
 * Shows one random word with a bounce, then fades and destroys the node when its time runs out.
 * RefreshData and the Refresh routine share timeDes: the first refills it, the second counts it
 * down each frame.
 */
#include "ui/framework/legacy/WindWords.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"

namespace ringside::GameFramework::UI {
namespace {

constexpr std::array kWords{"Canvas/Image1#img", "Canvas/Image2#img", "Canvas/Image3#img"};
constexpr Vector3 kRestScale{0.01f, 0.01f, 0.01f};
constexpr Vector3 kBounceScale{0.013f, 0.013f, 0.01f};
constexpr float kBounceSeconds = 0.3f;
constexpr float kFadeSeconds = 1;

}  // namespace

void WindWords::RefreshData() {
    timeDes = kStaySeconds;
    const int curKey = Runtime::Current().EffectsRandom().Next(0, std::ssize(kWords));
    for (int i = 0; i < std::ssize(kWords); ++i) {
        if (Node* word = GetNode().Find(kWords[i])) word->SetActive(i == curKey);
    }
    // Two tweens must not drive the same scale. The shrinking half is stored in `bounce` too, so
    // this stops whichever is running.
    bounce.Kill();
    GetNode().SetLocalScale(kRestScale);
    bounce = Tweens::Scale(GetNode(), kBounceScale, kBounceSeconds)
                 .OnComplete({this, [this] { bounce = Tweens::Scale(GetNode(), kRestScale, kBounceSeconds); }});
}

Routine WindWords::Refresh() {
    while (timeDes > 0) {
        timeDes -= Time::DeltaTime();
        co_await NextFrame{};
    }
    if (auto* canvasGroup = GetNode().GetComponentInChildren<CanvasGroup>()) {
        Tweens::Fade(*canvasGroup, 0, kFadeSeconds);
    }
    // The delay equals the fade time, so the node goes once it is invisible.
    Destroy(GetNode(), kFadeSeconds);
}

}  // namespace ringside::GameFramework::UI
