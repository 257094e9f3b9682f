/*
 * Slides a timed offer in and out at the right edge and starts its rewarded advertisement. The
 * sign of m_moveOffectX holds the state: negative at the edge, positive when out, and it flips as
 * a slide starts. The owner follows along through onExpand and onMoved, and the offer's controller
 * through the head event.
 */
#include "ui/main/hud/OfferBubble.h"

#include "engine/animation/Animation.h"
#include "engine/canvas/controls/Button.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/util/ViewExtension.h"
#include "services/ads/AdsMgr.h"
#include "ui/main/common/ViewHelpers.h"

#include <fmt/core.h>

namespace ringside {
namespace {

constexpr char kStack[] = "upBg/starMask";
constexpr float kCollapsedX = 355;
constexpr float kExpandedX = 30.025f;
constexpr float kSlideSeconds = 0.2f;
/// Left of this the content counts as pulled out.
constexpr float kOutX = 50;
constexpr int kDone = -1;

}  // namespace

// Bind reads m_kind and m_hud, so those two must stay declared ahead of the members that are bound
// with it.
OfferBubble::OfferBubble(const Node& hud, const OfferKind& kind, Delegate<void(bool)> adEnded)
    : m_kind(kind),
      m_hud(hud),
      m_adEnded(std::move(adEnded)),
      m_container(Binding{hud, fmt::format("{}/{}", kStack, kind.container)}),
      m_content(Bind(".")),
      m_adButton(Bind(kind.adButton)),
      m_moveOffectX(-kind.slideDistance) {
    BoundButton{Bind(kind.head)}.OnClick({this, &OfferBubble::OnHeadClick});
    m_adButton.OnClick({this, &OfferBubble::OnAdClick});
}

Binding OfferBubble::Bind(std::string_view path) const {
    return {*m_hud, fmt::format("{}/{}/{}/{}", kStack, m_kind.container, m_kind.content, path)};
}

void OfferBubble::Show(bool show) {
    if (show) {
        SetFidgeting(true);
    } else {
        // A slide still running would move the content away from the edge again. The sign is reset
        // before Restack, whose onMoved callback may ask IsOut.
        m_slide.Kill();
        m_moveOffectX = -m_kind.slideDistance;
        Content()->SetLocalPosition({kCollapsedX, 0, 0});
    }
    Restack(show);
}

void OfferBubble::Restack(bool show) const {
    if (show) {
        m_container->SetAsFirstSibling();
    } else {
        m_container->SetAsLastSibling();
    }
    m_content.SetActive(show);
    RefreshAdButton();
    onMoved();
}

void OfferBubble::RefreshAdButton() const {
    ViewExtension::ActiveButton(*m_adButton.GetComponent<Button>(),
                                AdsMgr::Instance().RewardAdsIsReady(m_kind.placement));
}

void OfferBubble::SetFidgeting(bool fidgets) const {
    m_content->SetEnabled(fidgets);
}

// Moves by the signed distance and not to a fixed place, so it expects the bubble to be out. From
// 30.025 with a distance of 301 it goes to 331.025, and the sign turns negative.
void OfferBubble::SlideAway() {
    SetFidgeting(true);
    SlideTo(Content()->LocalPosition().x + m_moveOffectX);
}

bool OfferBubble::IsOut() const {
    return m_moveOffectX > 0 && m_content.GetNode() && m_content.GetNode()->ActiveSelf();
}

void OfferBubble::ReportDone() const {
    MsgDispatcher::SendMessage(m_kind.headEvent, {kDone});
}

void OfferBubble::OnHeadClick() {
    PlaySound(AudioDefine::click);
    // Read before SlideTo flips the sign. A first tap at -301 slides to 30.025 and then sends 301,
    // so the controller hears the new state.
    const bool expands = m_moveOffectX < 0;
    SetFidgeting(m_kind.fidgetsByPlace ? Content()->LocalPosition().x < kOutX : !expands);
    SlideTo(expands ? kExpandedX : kCollapsedX);
    if (expands) {
        ReportCount(m_kind.openCount);
        onExpand();
    }
    MsgDispatcher::SendMessage(m_kind.headEvent, {m_moveOffectX});
}

void OfferBubble::OnAdClick() const {
    PlaySound(AudioDefine::click);
    ReportCount(m_kind.adCount);
    AdsMgr::Instance().PlayRewardAds(m_kind.placement, m_adEnded);
}

// Ends the earlier tween first, so that two never pull at the same x. The sign flips at once, not
// when the slide arrives.
void OfferBubble::SlideTo(float x) {
    m_slide.Kill();
    m_slide = Tweens::LocalMoveX(*m_content.GetNode(), x, kSlideSeconds);
    m_moveOffectX = -m_moveOffectX;
    onMoved();
}

}  // namespace ringside
