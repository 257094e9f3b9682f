#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/tween/Tween.h"
#include "ui/framework/View.h"

namespace ringside {

/// The banner over the ring that shows each purse for a few seconds.
class VictoryGetMoney final : public Widget {
public:
    void OnAwake() override;
    /// Takes the purse, and the reward multiplier, which it does not show.
    void RefreshData(const Args& arg) override;

private:
    BoundText m_Mulilty_Text = Bind("Canvas/mulilty#text");
    BoundText m_GainMoney_Text = Bind("Canvas/Image#img/gainMoney#text");
    Bound<CanvasGroup> canvasGroup = Bind("Canvas");
    Tween canvasGroupTweener;
};

}  // namespace ringside
