#pragma once

#include "ui/framework/View.h"

namespace ringside {
struct SuperELvStateData;
}

namespace ringside::GameFramework::UI {

/// Presents the first super employee on a card for a moment, and then asks to be closed.
class DrawCardGuide final : public View {
public:
    void OnOpen() override;
    void OnClose() override;

    /// Fills the card with the outcome of a draw.
    void ShowDrawnCard(const SuperELvStateData& drawn) const;

private:
    void TurnLight() const;
    Routine FinishLater();

    BoundNode m_Bg_Go = Bind("bg#go");
    BoundNode m_UnLockPanel_Go = Bind("bg#go/UnLockPanel#go");
    BoundNode m_LightBg_Go = Bind("bg#go/UnLockPanel#go/light/lightBg#go");
    BoundNode m_Kuang_Go = Bind("bg#go/UnLockPanel#go/light/kuang#go");
    BoundImage bgImage = Bind("bg#go/UnLockPanel#go/light/kuang#go");
    BoundImage m_Icon_Img = Bind("bg#go/UnLockPanel#go/light/kuang#go/icon#img");
    BoundText m_Level_Text = Bind("bg#go/UnLockPanel#go/light/kuang#go/level#text");
    BoundImage m_Progress_Img = Bind("bg#go/UnLockPanel#go/light/kuang#go/progressBg/progress#img");
    BoundText m_ProgressValue_Text = Bind("bg#go/UnLockPanel#go/light/kuang#go/progressBg/progressValue#text");
    BoundText m_LastExp_Text = Bind("bg#go/UnLockPanel#go/light/kuang#go/lastExp#text");
    BoundNode m_UnlockMark_Go = Bind("bg#go/UnLockPanel#go/light/kuang#go/unlockMark#go");
    BoundNode m_UpArrow_Go = Bind("bg#go/UnLockPanel#go/light/kuang#go/upArrow#go");

    int m_lightHandle = 0;
};

}  // namespace ringside::GameFramework::UI
