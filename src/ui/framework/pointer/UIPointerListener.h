#pragma once

#include "engine/canvas/PointerEvents.h"
#include "engine/scene/Script.h"

namespace ringside::GameFramework::UI {

/// Relays clicks and drags to callbacks, and can repeat one for as long as its node is held.
class UIPointerListener final : public Script,
                                public IPressHandler,
                                public IHoverHandler,
                                public IDragHandler,
                                public IScrollHandler {
public:
    using ClickDelegate = Action;
    using EventDelegate = Delegate<void(const PointerEventData&)>;

    static UIPointerListener& Get(Node& go) { return go.GetOrAddComponent<UIPointerListener>(); }

    ClickDelegate onClick;
    Action onEnter, onExit;
    EventDelegate onDown, onUp, onDrag, onBeginDrag, onEndDrag;
    /// In every frame in which the finger rests on the node.
    Action onRepeat;
    EventDelegate onScroll;

    void SetRepeat(bool repeat) { IsRepeat = repeat; }

    void OnPointerClick(const PointerEventData& event) override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData&) override { onEnter(); }
    void OnPointerExit(const PointerEventData&) override;
    void OnBeginDrag(const PointerEventData& event) override { onBeginDrag(event); }
    void OnDrag(const PointerEventData& event) override { onDrag(event); }
    void OnEndDrag(const PointerEventData& event) override { onEndDrag(event); }
    void OnScroll(const PointerEventData& event) override { onScroll(event); }

private:
    /// A hidden node hears no release.
    void OnDisable() override { StopRepeating(); }
    void OnHoldDown(float x, float y);
    void StopRepeating();

    bool IsRepeat = true;
    bool IsRepeating = false;

    RINGSIDE_FIELDS(UIPointerListener, (Script), IsRepeat)
};

}  // namespace ringside::GameFramework::UI
