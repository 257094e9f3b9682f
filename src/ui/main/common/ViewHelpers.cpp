/*
 * Shared helpers for the main screen's views: placing canvas nodes over screen or scene points,
 * showing the energy icon, formatting figures and counting events.
 */
#include "ui/main/common/ViewHelpers.h"

#include "economy/GameManager.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/core/NumberText.h"
#include "engine/render/Camera.h"
#include "framework/util/MoneyText.h"
#include "services/analytics/GameRepoter.h"

namespace ringside {

void MoveToScreenPoint(const BoundNode& group, Vector2 screenPoint) {
    // A local position is relative to the parent, so the point is converted into the parent's
    // space first.
    if (group && group->Parent()) group->SetLocalPosition({ScreenToLocalPoint(*group->Parent(), screenPoint), 0});
}

void FollowAnchor(const BoundNode& group, Handle<Node> anchor) {
    const Handle<Camera> camera = Camera::Main();
    // Without a main camera the group keeps its last position.
    if (anchor && camera) MoveToScreenPoint(group, Vector2{camera->WorldToScreenPoint(anchor->Position())});
}

void ShowEnergyIcon(const BoundImage& image) {
    // Match id 3 gives the sprite "EnergyIcon3".
    image.SetSprite("WorldIcon", "EnergyIcon" + std::to_string(GameManager::Instance().GetCurMatchId()));
}

std::string RateText(const BigInteger& perSecond) {
    return ViewExtension::ToTextStr(perSecond) + "/s";
}

std::string MultiplierText(float multiplier) {
    return "x" + GeneralText(multiplier);
}

void ReportCount(const std::string& event) {
    GameRepoter::Instance().RepoterGame_EventCount(event);
}

}  // namespace ringside
