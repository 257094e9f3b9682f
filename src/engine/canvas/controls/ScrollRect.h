#pragma once

#include "engine/canvas/controls/Slider.h"
#include "engine/scene/Script.h"

namespace ringside {

/// What happens at the ends of the content: it springs back, it stops, or it goes on.
enum class MovementType { Elastic, Clamped, Unrestricted };
BOOST_DESCRIBE_ENUM(MovementType, Elastic, Clamped, Unrestricted)

/// A clipped view of content that the finger or the wheel moves. Content smaller than the view rests where its pivot
/// says.
class ScrollRect final : public Script, public IDragHandler, public IScrollHandler {
public:
    /// The normalized position, after each step in which the content moved or changed its size.
    Event<Vector2> onValueChanged;

    RectTransform* Content() const { return m_content.Get(); }
    RectTransform& Viewport() const { return *m_viewport; }
    bool Horizontal() const { return m_horizontal; }
    bool Vertical() const { return m_vertical; }
    void SetMovementType(MovementType type) { m_movementType = type; }

    Scrollbar* HorizontalScrollbar() const { return m_horizontalScrollbar.Get(); }
    Scrollbar* VerticalScrollbar() const { return m_verticalScrollbar.Get(); }
    void SetScrollbars(Scrollbar* horizontal, Scrollbar* vertical);

    /// (0, 0) shows the content's lower left corner and (1, 1) its upper right one.
    Vector2 NormalizedPosition() const;
    /// Moves only along the axes that scroll.
    void SetNormalizedPosition(Vector2 position);
    void StopMovement() { m_velocity = {}; }

    void OnPotentialDrag(const PointerEventData&) override { StopMovement(); }
    void OnBeginDrag(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData&) override { m_dragging = false; }
    void OnScroll(const PointerEventData& wheel) override;

private:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    Vector2 Position() const { return m_content->AnchoredPosition(); }
    void MoveTo(Vector2 position);
    /// The positions of the content at which it leaves no gap in the view.
    Rect Range() const;
    Vector2 Nearest(Vector2 position) const;
    void Glide();
    void UpdateScrollbars();
    void OnScrollbarMoved();

    Handle<RectTransform> m_content;
    Handle<RectTransform> m_viewport;
    bool m_horizontal = false;
    bool m_vertical = true;
    MovementType m_movementType = MovementType::Elastic;
    bool m_inertia = true;
    Handle<Scrollbar> m_horizontalScrollbar;
    Handle<Scrollbar> m_verticalScrollbar;

    bool m_dragging = false;
    bool m_settingScrollbars = false;
    /// From the finger to the content's position, while dragging.
    Vector2 m_grip{};
    /// In units a second.
    Vector2 m_velocity{};
    Vector2 m_lastPosition{};
    std::optional<Rect> m_lastRange;

    RINGSIDE_FIELDS(ScrollRect, (Script), m_content, m_viewport, m_horizontal, m_vertical, m_movementType, m_inertia,
                    m_horizontalScrollbar, m_verticalScrollbar)
};

}  // namespace ringside
