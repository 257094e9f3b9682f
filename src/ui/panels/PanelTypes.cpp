#include "ui/panels/PanelTypes.h"

#include "ui/framework/ViewTypes.h"
#include "ui/panels/boosts/BoostOverViewPanel.h"
#include "ui/panels/boosts/BoostPanel.h"
#include "ui/panels/boxers/BoxerPersonLvUI.h"
#include "ui/panels/boxers/BoxerTopInfoItem.h"
#include "ui/panels/boxers/ChangeBoxerPanel.h"
#include "ui/panels/boxers/ReplaceBoxerPanel.h"
#include "ui/panels/cards/DrawCard.h"
#include "ui/panels/cards/DrawCardItem.h"
#include "ui/panels/cards/SuperEmployMainPanel.h"
#include "ui/panels/cards/SuperEmployeePanel.h"
#include "ui/panels/legacy/LegacyPanelTypes.h"
#include "ui/panels/rewards/OffLinePanel.h"
#include "ui/panels/rewards/WatchAds.h"
#include "ui/panels/wheel/LuckyWheel.h"
#include "ui/panels/wheel/SuperCashPanels.h"
#include "ui/panels/worlds/WorldMap.h"

namespace ringside {

void RegisterPanelTypes() {
    RegisterLegacyPanelTypes();
    RegisterViews<LuckyWheel, SuperCashPanel, DrawSuperCashPanel>();
    RegisterViews<SuperEmployeePanel, SuperEmployViewItem, SuperEmployeeItem, SuperEmployMainPanel>();
    RegisterViews<DrawCard, DrawCardItem>();
    RegisterViews<WorldMap, WorldItem, OffLinePanel, WatchAds>();
    RegisterViews<BoxerTopInfoItem, BoxerPersonLvUI, ReplaceBoxerPanel, ReplaceBoxerEffect, ChangeBoxerPanel>();
    RegisterViews<BoostPanel, BoostItem, BoostByMoneyItem, TipsPanel, BoostOverViewPanel, OverViewItem>();
}

}  // namespace ringside
