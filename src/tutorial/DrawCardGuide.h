#pragma once

#include "tutorial/SuperEmployeeCard.h"
#include "ui/framework/View.h"

namespace ringside::GameFramework::UI {

/// Presents the first super employee on a card for a moment, and then asks to be closed.
class DrawCardGuide final : public View {
public:
    void OnOpen() override;
    void OnClose() override;

private:
    void TurnLight() const;
    Routine FinishLater();

    BoundNode m_Bg_Go = Bind("bg#go");
    BoundNode m_UnLockPanel_Go = Bind("bg#go/UnLockPanel#go");
    BoundNode m_LightBg_Go = Bind("bg#go/UnLockPanel#go/light/lightBg#go");
    BoundNode m_Kuang_Go = Bind("bg#go/UnLockPanel#go/light/kuang#go");
    SuperEmployeeCard m_card{GetNode(), "bg#go/UnLockPanel#go/light/kuang#go"};

    int m_lightHandle = 0;
};

}  // namespace ringside::GameFramework::UI
