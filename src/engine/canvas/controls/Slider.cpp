/*
 * Turns a press or drag into a value and the value into anchors. OnPointerDown and OnDrag both end
 * in SetValue, which clamps, stores, shows and then announces. The slider and the scrollbar supply
 * the mapping in each direction, ValueAt and ShowValue, and these must agree or the handle would
 * leave the finger.
 */
#include "engine/canvas/controls/Slider.h"

#include "engine/canvas/CanvasQueries.h"

namespace ringside {

void TrackControl::SetValue(float value) {
    value = Clamped(value);
    // The new value is stored before ShowValue reads it, and an unchanged one raises no event.
    if (std::exchange(m_value, value) == value) return;
    ShowValue();
    onValueChanged(value);
}

void TrackControl::OnPointerDown(const PointerEventData& pointer) {
    Selectable::OnPointerDown(pointer);
    OnDrag(pointer);
}

void TrackControl::OnDrag(const PointerEventData& pointer) {
    const Node& track = m_handleRect ? *m_handleRect->GetNode().Parent() : GetNode();
    const auto* rect = track.GetComponent<RectTransform>();
    if (!rect || !IsInteractable()) return;
    const Vector2 offset = ScreenToLocalPoint(track, pointer.position) - rect->GetRect().min;
    SetValue(ValueAt(offset / glm::max(rect->Size(), Vector2{1})));
}

void TrackControl::Span(const Handle<RectTransform>& part, int axis, float from, float to) {
    if (!part) return;
    Vector2 min = part->AnchorMin();
    Vector2 max = part->AnchorMax();
    min[axis] = from;
    max[axis] = to;
    part->SetAnchors(min, max);
}

void TrackControl::Awake() {
    Selectable::Awake();
    m_value = Clamped(m_value);
    ShowValue();
}

void Slider::ShowValue() {
    const float share = m_maxValue > m_minValue ? (Value() - m_minValue) / (m_maxValue - m_minValue) : 0;
    Span(m_fillRect, 0, 0, share);
    Span(m_handleRect, 0, share, share);
}

void Scrollbar::SetSize(float size) {
    m_size = Clamp01(size);
    ShowValue();
}

float Scrollbar::ValueAt(Vector2 share) const {
    // Centres the handle on the finger: with size 0.2, share 0.3 gives 0.2 / 0.8 = 0.25, which
    // ShowValue spans from 0.2 to 0.4. A full-size handle has no room to move and would divide by
    // zero.
    return m_size < 1 ? Along((share[Axis()] - m_size / 2) / (1 - m_size)) : Value();
}

void Scrollbar::ShowValue() {
    const float from = Along(Value()) * (1 - m_size);
    Span(m_handleRect, Axis(), from, from + m_size);
}

float Scrollbar::Along(float share) const {
    const bool reversed =
        m_direction == ScrollbarDirection::RightToLeft || m_direction == ScrollbarDirection::TopToBottom;
    return reversed ? 1 - share : share;
}

}  // namespace ringside
