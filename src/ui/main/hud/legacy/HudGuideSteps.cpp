/*
 * Carries out the tutorial steps around a single arrow that they share. A start places the arrow,
 * an update places it again if it is absent or marks the item done, and an end removes it. The
 * public flags, set from outside, tell the updates how far the player has come.
 */
#include "ui/main/hud/legacy/HudGuideSteps.h"

#include "data/save/legacy/GuideRecords.h"
#include "economy/GameManager.h"
#include "engine/scene/Templates.h"
#include "framework/bus/MsgDispatcher.h"
#include "framework/resource/ResPathDefine.h"

namespace ringside {
namespace {

constexpr Vector3 kAtButton{0, -90, 0};
constexpr Vector3 kInWindow{180, 90, 0};

}  // namespace

void HudGuideSteps::StartAction(GuideItemData& item) {
    PlaceArrow(item, kAtButton);
}

void HudGuideSteps::OverAction(GuideItemData& /*item*/) {
    RemoveArrow();
    clickShop = false;
}

void HudGuideSteps::OpenShopStart(GuideItemData& item) {
    PlaceArrow(item, kInWindow);
}

// Choosing a boost wins over having opened the shop. The second branch retries the arrow, since
// the tagged node may not have existed at the start.
void HudGuideSteps::OpenShopUpdate(GuideItemData& item) {
    if (openTips) {
        RemoveArrow();
        item.SetStatu(GuideStatu::Done);
    } else if (clickShop) {
        PlaceArrow(item, kInWindow);
    }
}

void HudGuideSteps::OpenWatchAdsOver(GuideItemData& /*item*/) {
    RemoveArrow();
    clickWatchAds = false;
}

void HudGuideSteps::Room4Start(GuideItemData& item) {
    PlaceArrow(item, kAtButton);
    MsgDispatcher::SendMessage(LogicEvent::Logic_SendModuleOpen, {ModuleOpenConst::replaceBoxer});
}

void HudGuideSteps::WatchAdsUpDate(GuideItemData& item) {
    if (clickWatchAds) PlaceArrow(item, kInWindow);
    if (GameManager::Instance().GetWatchAdsGuide()) item.SetStatu(GuideStatu::Done);
}

void HudGuideSteps::WatchAdsOver(GuideItemData& /*item*/) {
    RemoveArrow();
    GameManager::Instance().SetWatchAdsGuide(true);
}

void HudGuideSteps::StartClubAction(GuideItemData& item) {
    if (!FindNodeWithTag(item.tag)) item.SetStatu(GuideStatu::Todo);
}

// The click takes the arrow away, but the step is done when the summary has closed.
void HudGuideSteps::StartUpDateAction(GuideItemData& item) {
    if (clickClub) {
        RemoveArrow();
    } else {
        PlaceArrow(item, kAtButton);
    }
    if (clubClose) item.SetStatu(GuideStatu::Done);
}

void HudGuideSteps::PointUntil(bool isDone, GuideItemData& item) {
    if (isDone) {
        item.SetStatu(GuideStatu::Done);
    } else {
        PlaceArrow(item, kAtButton);
    }
}

// The early return makes repeated calls from an update cheap. It also means that a standing arrow
// keeps its old angles until RemoveArrow is called. The item's position needs three entries.
void HudGuideSteps::PlaceArrow(const GuideItemData& item, Vector3 angles) {
    Node* target = m_arrow ? nullptr : FindNodeWithTag(item.tag);
    if (!target) return;
    m_arrow = Instantiate(ResPathDefine::WidgetPath::guideArrow, target);
    if (!m_arrow) return;
    m_arrow->SetLocalScale(Vector3{1});
    m_arrow->SetLocalEulerAngles(angles);
    m_arrow->SetLocalPosition({item.guideArrowPos.at(0), item.guideArrowPos.at(1), item.guideArrowPos.at(2)});
}

// Clears the handle as well, so that PlaceArrow can make a new one.
void HudGuideSteps::RemoveArrow() {
    Destroy(std::exchange(m_arrow, nullptr));
}

}  // namespace ringside
