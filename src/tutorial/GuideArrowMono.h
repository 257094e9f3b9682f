#pragma once

#include "engine/scene/Script.h"
#include "framework/bus/MsgDispatcher.h"

namespace ringside::Guidesystem {

/// A marker: an arrow that guides show by its id. A forced one also darkens and blocks all but the node to tap.
class GuideArrowMono final : public Script {
public:
    /// An id that no guide names.
    static constexpr int kUnused = -1;

    /// It registers under this id in its first frame; until then its owner may change it.
    int SID = 0;
    /// The marker whose target this one's window covers, or 0. This one then shows whenever that one does, and points
    /// at the window's way on to it: its close, or a button that leads there. That one waits beneath the window.
    int leadsTo = 0;

    bool IsActive() const { return isActive; }
    /// Whether its arrow shows now: one that waits beneath a window shows nothing there.
    bool IsShowing() const { return isActive && (!arrowTarget || arrowTarget->ActiveSelf()); }
    void Active(bool i);

private:
    void Start() override;
    /// While a later marker of the same guide shows in its window, this arrow waits beneath that window. One that
    /// leads to another marker follows that one.
    void LateUpdate() override;
    void CreateMask() const;
    void CreateArrow() const;

    bool is2D = true;
    bool isForceGuide = false;
    /// The arrow and the mask are built below this node.
    Handle<Node> arrowTarget;
    Handle<Node> guideTarget;

    bool isActive = false;

    RINGSIDE_FIELDS(GuideArrowMono, (Script), SID, leadsTo, is2D, isForceGuide, arrowTarget, guideTarget)
};

/// Shows an effect while one guide is running.
class GuideTargetShowMono final : public Script, public Listener {
private:
    void Awake() override;
    void OnGuideState(const Args& args) const;

    int guideId = 0;
    Handle<Node> effectObject;

    RINGSIDE_FIELDS(GuideTargetShowMono, (Script), guideId, effectObject)
};

}  // namespace ringside::Guidesystem
