/*
 * Registers the older overview, match, shop, sign-in and bag views, together with the items that
 * fill them, in a single call.
 */
#include "ui/panels/legacy/LegacyPanelTypes.h"

#include "ui/framework/ViewTypes.h"
#include "ui/panels/legacy/bag/BackpackPanel.h"
#include "ui/panels/legacy/bag/BuffPanel.h"
#include "ui/panels/legacy/bag/ItemsPanel.h"
#include "ui/panels/legacy/match/MatchItem.h"
#include "ui/panels/legacy/match/MatchPanel.h"
#include "ui/panels/legacy/match/RivalLevelPanel.h"
#include "ui/panels/legacy/overviews/BoxerOverViewPanel.h"
#include "ui/panels/legacy/overviews/WorldOverViewPanel.h"
#include "ui/panels/legacy/shop/ItemRender.h"
#include "ui/panels/legacy/shop/ListPanel.h"
#include "ui/panels/legacy/signin/SignInPanel.h"

namespace ringside {

void RegisterLegacyPanelTypes() {
    // There is one call for each folder of legacy panels. A new panel goes into its folder's list
    // along with its item types, since this function registers nothing beyond what is named here.
    RegisterViews<WorldOverViewPanel, MatchViewitem, BoxerOverViewPanel, BoxerViewItem>();
    RegisterViews<MatchPanel, MatchItem, RivalLevelPanel>();
    RegisterViews<ListPanel, MatchFloorCard, ItemRender>();
    RegisterViews<SignInPanel, RewardItem, ExtraItem>();
    RegisterViews<BackpackPanel, BuffPanel, ItemBuff, ItemsPanel, Item>();
}

}  // namespace ringside
