#include "ui/panels/PanelTypes.h"

#include "ui/framework/ViewTypes.h"
#include "ui/panels/rewards/OffLinePanel.h"
#include "ui/panels/rewards/WatchAds.h"
#include "ui/panels/worlds/WorldMap.h"

namespace ringside {

void RegisterPanelTypes() {
    RegisterViews<WorldMap, WorldItem, OffLinePanel, WatchAds>();
}

}  // namespace ringside
