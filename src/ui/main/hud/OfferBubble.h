#pragma once

#include "engine/tween/Tween.h"
#include "ui/framework/Bound.h"

namespace ringside {

class Animation;

/// What tells one offer's bubble from another's.
struct OfferKind {
    /// The names of its nodes: the container in the stack, the content that slides, and two buttons on that.
    const char* container;
    const char* content;
    const char* head;
    const char* adButton;
    const char* placement;
    /// The analytics events for opening it and for asking for the advertisement.
    const char* openCount;
    const char* adCount;
    /// Tells the offer's controller whether the bubble is open.
    std::string_view headEvent;
    float slideDistance = 301;
    /// Whether the head's fidget follows where the content stands rather than where it is sliding to, so that a
    /// second tap during the slide leaves the head as the first one found it.
    bool fidgetsByPlace = false;
};

/// A timed offer at the right edge: a head that peeks in, and slides out to show the offer when it is tapped.
class OfferBubble final : public Object {
public:
    /// `adEnded` is told whether the advertisement was watched.
    OfferBubble(const Node& hud, const OfferKind& kind, Delegate<void(bool)> adEnded);

    /// Binds a node below the content.
    Binding Bind(std::string_view path) const;
    const BoundNode& Content() const { return m_content; }
    const BoundButton& AdButton() const { return m_adButton; }

    /// Hiding also puts it back at the edge.
    void Show(bool show);
    /// Shows it first in the stack or hides it last, wherever it has slid to.
    void Restack(bool show) const;
    void RefreshAdButton() const;
    /// The head fidgets to catch the eye.
    void SetFidgeting(bool fidgets) const;
    /// Slides back after a claim.
    void SlideAway();
    /// Tells the controller that the player is done with the bubble.
    void ReportDone() const;
    /// Whether it shows its offer, or is on its way out to show it.
    bool IsOut() const;

    /// Before the controller hears that the bubble has opened.
    Action onExpand;
    /// After it has started to slide, or has come or gone.
    Action onMoved;

private:
    void OnHeadClick();
    void OnAdClick() const;
    void SlideTo(float x);

    OfferKind m_kind;
    Handle<const Node> m_hud;
    Delegate<void(bool)> m_adEnded;
    BoundNode m_container;
    Bound<Animation> m_content;
    BoundButton m_adButton;
    /// Negative while it is at the edge. The controllers read the sign.
    float m_moveOffectX;
    Tween m_slide;
};

}  // namespace ringside
