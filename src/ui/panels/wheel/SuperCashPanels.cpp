/*
 * Answers the taps of two diamond windows and holds the check that comes before a draw. Windows
 * are opened and closed by message.
 */
#include "ui/panels/wheel/SuperCashPanels.h"

#include "economy/GameManager.h"
#include "framework/util/RandomHelper.h"
#include "services/analytics/ReporterEventDefine.h"
#include "ui/main/common/ViewHelpers.h"

namespace ringside::GameFramework::UI {

using namespace LogicEvent;

// Takes no diamonds: the caller subtracts spendStone after a true. Exactly 50 are enough. The tap
// is reported either way.
bool RequestDraw() {
    ReportCount(ReporterEventDefine::RequireSuperCrew_Click);
    if (GameManager::Instance().GetStone() >= spendStone) return true;
    MsgDispatcher::SendMessage(Logic_OpenSuperCashPanel);
    return false;
}

void SuperCashPanel::OnCloseButtonClick() const {
    MsgDispatcher::SendMessage(Logic_CloseSuperCashPanel);
}

void SuperCashPanel::OnLuckyWheelButtonClick() const {
    // This panel closes before the wheel is asked for.
    MsgDispatcher::SendMessage(Logic_CloseSuperCashPanel);
    MsgDispatcher::SendMessage(Logic_OpenLuckyWheel);
}

void DrawSuperCashPanel::OnColseButtonClick() const {
    MsgDispatcher::SendMessage(Logic_CloseDrawSuperCashPanel);
}

void DrawSuperCashPanel::OnBottomClick() const {
    // A percentage is rolled, but no prize hangs on it.
    constexpr int kHighestRoll = 100;
    Util::Random(1, kHighestRoll + 1);
}

}  // namespace ringside::GameFramework::UI
