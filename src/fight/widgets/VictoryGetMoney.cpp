/*
 * Shows an amount at full opacity, holds it for four seconds and fades it over one, replaying a
 * single tween.
 */
#include "fight/widgets/VictoryGetMoney.h"

#include "engine/tween/Tweens.h"
#include "framework/util/MoneyText.h"

namespace ringside {
namespace {

constexpr float kShownSeconds = 4;
constexpr float kFadeSeconds = 1;

}  // namespace

void VictoryGetMoney::OnAwake() {
    canvasGroupTweener = Tweens::Fade(*canvasGroup, 0, kFadeSeconds).SetDelay(kShownSeconds).SetAutoKill(false).Pause();
}

void VictoryGetMoney::RefreshData(const Args& arg) {
    m_GainMoney_Text.SetText(ViewExtension::ToTextStr(arg.Get<BigInteger>(0)));
    m_Mulilty_Text.SetActive(false);
    // The previous fade may have left the banner transparent or partway there.
    canvasGroup->SetAlpha(1);
    canvasGroupTweener.Restart();
}

}  // namespace ringside
