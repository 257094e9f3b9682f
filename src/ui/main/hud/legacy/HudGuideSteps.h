#pragma once

#include "engine/scene/Node.h"

namespace ringside {

struct GuideItemData;

/// The steps of the older tutorial that point at the main screen's buttons, each with a start, an update and an end.
/// Nothing registers them any more.
class HudGuideSteps {
public:
    // What the player has done.
    bool clickShop = false;
    bool clickWatchAds = false;
    bool clickClub = false;
    bool clickMatch = false;
    bool clubClose = false;
    bool openTips = false;

    // Open the boost shop.
    void StartAction(GuideItemData& item);
    void UpdateAction(GuideItemData& item) { PointUntil(clickShop, item); }
    void OverAction(GuideItemData& item);

    // Choose a boost in it.
    void OpenShopStart(GuideItemData& item);
    void OpenShopUpdate(GuideItemData& item);
    void OverShopUpdate(GuideItemData&) { RemoveArrow(); }

    // Open the speed-up.
    void OpenWatchAdsStart(GuideItemData& item) { StartAction(item); }
    void OpenWatchAdsUpDate(GuideItemData& item) { PointUntil(clickWatchAds, item); }
    void OpenWatchAdsOver(GuideItemData& item);

    // Open the world map.
    void Room4Start(GuideItemData& item);
    void Room4UpDate(GuideItemData& item) { PointUntil(clickMatch, item); }
    void Room4Over(GuideItemData&) { RemoveArrow(); }

    // Watch the speed-up's advertisement.
    void WatchAdsStart(GuideItemData& item) { OpenShopStart(item); }
    void WatchAdsUpDate(GuideItemData& item);
    void WatchAdsOver(GuideItemData& item);

    // Read the club summary.
    void StartClubAction(GuideItemData& item);
    void StartUpDateAction(GuideItemData& item);
    void OverClubAction(GuideItemData&) { clubClose = false; }

private:
    void PointUntil(bool isDone, GuideItemData& item);
    /// Does nothing while the arrow stands, or while no node has the item's tag.
    void PlaceArrow(const GuideItemData& item, Vector3 angles);
    void RemoveArrow();

    Handle<Node> m_arrow;
};

}  // namespace ringside
