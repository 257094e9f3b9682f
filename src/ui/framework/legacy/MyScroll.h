#pragma once

#include "engine/canvas/controls/ScrollRect.h"

#include <array>

namespace ringside::GameFramework::UI {

/// Beside a ScrollRect: it tracks what is visible of the content, and takes the scroll bars over.
class MyScroll final : public Script {
public:
    /// Bottom left, top left, top right, bottom right.
    using Corners = std::array<Vector2, 4>;

    /// After every scroll change, with the normalized position.
    Delegate<void(Vector2)> onMove;

    Vector2 size() const { return m_size; }
    /// In the view's space, and never smaller than the view.
    const Rect& ContentBounds() const { return m_ContentBounds; }
    /// The visible area in the content's space, as of the last scroll change.
    const Corners& GetContent() const { return local_v4; }
    ScrollbarDirection GetBarType() const { return Bar() ? Bar()->Direction() : ScrollbarDirection::TopToBottom; }

    void UpdateBounds();
    Rect GetBounds() const;
    void OnDrag(Vector2 vec);
    /// The view's pivot is taken to be the middle of its top edge.
    Corners Conrners() const;
    Corners localCorners() const;
    void OnValueChanged(Delegate<void(float)> listener) const;
    void UpdateScrollbar(float size, float value) const;

private:
    void Awake() override;
    void Start() override;
    Scrollbar* Bar() const { return m_HorizontalScrollbar ? m_HorizontalScrollbar.Get() : m_VerticalScrollbar.Get(); }

    Handle<ScrollRect> sRect;
    Handle<RectTransform> m_ViewRect;
    Handle<RectTransform> m_Content;
    Handle<Scrollbar> m_HorizontalScrollbar;
    Handle<Scrollbar> m_VerticalScrollbar;
    Rect m_ContentBounds;
    Corners local_v4{};
    Vector2 m_size{0};

    RINGSIDE_FIELDS(MyScroll, (Script), m_HorizontalScrollbar, m_VerticalScrollbar)
};

/// Moves a rectangle to a position, ever faster, within a fixed real time.
class MySpringPanel : public Script {
public:
    /// `strength` is that time in seconds.
    static MySpringPanel& Begin(Node& go, Vector3 pos, float strength, Action finsh);
    virtual void AdvanceTowardsPosition();

private:
    void Start() override { mOldtime = Time::Realtime(); }
    void Update() override { AdvanceTowardsPosition(); }

    Vector3 target{0};
    float strength = 10;
    Action onFinished;
    double mOldtime = 0;
    float mSumtime = 0;

    RINGSIDE_FIELDS(MySpringPanel, (Script), target, strength)
};

/// Makes a horizontal ScrollRect a row of screen-sized pages, and glides to the nearest after a drag.
class CenterOnChild final : public Script, public IDragHandler {
public:
    /// With the page that it is gliding to.
    Event<Handle<Node>> OnCenter;

    static Vector2 CalculateScreenWH();
    void CenterOn(Vector2 start, Vector2 end);
    float FindClosestPos(float currentPos) const;

    void OnBeginDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData& pointer) override { CenterOn(m_StartVector, pointer.position); }

private:
    void Start() override;
    void Update() override;

    float CenterSpeed = 9;
    /// How far a drag is taken to have gone on in its direction.
    float m_OffSetX = 0;
    Handle<RectTransform> m_Container;
    std::vector<float> m_childrenPos;
    float m_TargetPos = 0;
    bool m_Centering = false;
    Vector2 m_StartVector{0};
    float m_Direction = 0;

    RINGSIDE_FIELDS(CenterOnChild, (Script), CenterSpeed, m_OffSetX)
};

}  // namespace ringside::GameFramework::UI
