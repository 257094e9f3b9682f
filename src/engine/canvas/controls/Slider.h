#pragma once

#include "engine/canvas/controls/Selectable.h"
#include "engine/core/Delegate.h"

namespace ringside {

/// A control whose value follows the finger along a track: the parent of its handle.
class TrackControl : public Selectable, public IDragHandler {
public:
    Event<float> onValueChanged;

    float Value() const { return m_value; }
    void SetValue(float value);

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;

protected:
    /// The value for a finger at this place of the track, from (0, 0) to (1, 1).
    virtual float ValueAt(Vector2 share) const = 0;
    virtual float Clamped(float value) const = 0;
    virtual void ShowValue() = 0;
    /// Anchors a part to a stretch of its parent along one axis.
    static void Span(const Handle<RectTransform>& part, int axis, float from, float to);

    Handle<RectTransform> m_handleRect;

private:
    void Awake() override;

    float m_value = 0;

    RINGSIDE_FIELDS(TrackControl, (Selectable), m_value, m_handleRect)
};

/// Picks a number from a range, from left to right.
class Slider final : public TrackControl {
private:
    float ValueAt(Vector2 share) const override { return Lerp(m_minValue, m_maxValue, share.x); }
    float Clamped(float value) const override { return glm::clamp(value, m_minValue, m_maxValue); }
    void ShowValue() override;

    float m_minValue = 0;
    float m_maxValue = 1;
    Handle<RectTransform> m_fillRect;

    RINGSIDE_FIELDS(Slider, (TrackControl), m_minValue, m_maxValue, m_fillRect)
};

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
BOOST_DESCRIBE_ENUM(ScrollbarDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

/// Shows, and moves, the place of a view in its content. Value and size go from 0 to 1.
class Scrollbar final : public TrackControl {
public:
    ScrollbarDirection Direction() const { return m_direction; }
    float Size() const { return m_size; }
    void SetSize(float size);

private:
    float ValueAt(Vector2 share) const override;
    float Clamped(float value) const override { return Clamp01(value); }
    void ShowValue() override;
    int Axis() const { return m_direction >= ScrollbarDirection::BottomToTop ? 1 : 0; }
    /// Turns a share of the track into a value, and back.
    float Along(float share) const;

    ScrollbarDirection m_direction = ScrollbarDirection::LeftToRight;
    float m_size = 0.2f;

    RINGSIDE_FIELDS(Scrollbar, (TrackControl), m_direction, m_size)
};

}  // namespace ringside
