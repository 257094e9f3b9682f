/*
 * Moves a content rectangle inside a masked view by finger, wheel, scrollbar or its own speed.
 * Range gives the positions between which the content fills the view, Nearest holds a position to
 * them, and MoveTo applies it on the axes that may scroll. LateUpdate measures the speed during a
 * drag, glides otherwise, and then informs the scrollbars and listeners. Changes of the bars
 * return through OnScrollbarMoved, which is muted while the bars are being set.
 */
#include "engine/canvas/controls/ScrollRect.h"

#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/layout/Layout.h"

#include <cmath>

namespace ringside {
namespace {

constexpr float kWheelNotch = 160;
// Shares of a step: of the speed that is kept, inside the range and beyond it, and of the way back.
constexpr float kFriction = 0.965f;
constexpr float kOvershootFriction = 0.6f;
constexpr float kSpring = 0.2f;
/// How much of the finger's latest speed goes into the speed of a fling.
constexpr float kSpeedBlend = 0.3f;
constexpr float kRestingSpeed = 10;
// Nearer to the end than this, the content snaps to it. Range also rounds to this grid.
constexpr float kRestingDistance = 0.125f;
constexpr float kStiffness = 0.55f;

/// How far the content follows a finger that pulls it past its end: less and less, and never a whole view.
Vector2 RubberBand(Vector2 pull, Vector2 view) {
    // In a view of 1000, a pull of 100 moves the content about 52 and a pull of 1000 about 355.
    // The lower bound of 1 avoids a division by 0 in an empty view.
    return pull * kStiffness / (1.f + glm::abs(pull) * kStiffness / glm::max(view, Vector2{1}));
}

}  // namespace

void ScrollRect::SetScrollbars(Scrollbar* horizontal, Scrollbar* vertical) {
    const Event<float>::Listener listener{this, &ScrollRect::OnScrollbarMoved};
    for (Scrollbar* bar : {HorizontalScrollbar(), VerticalScrollbar()}) {
        if (bar) bar->onValueChanged.Remove(listener);
    }
    m_horizontalScrollbar = horizontal;
    m_verticalScrollbar = vertical;
    for (Scrollbar* bar : {horizontal, vertical}) {
        if (bar) bar->onValueChanged.Add(listener);
    }
}

Vector2 ScrollRect::NormalizedPosition() const {
    if (!m_content) return {};
    const Rect range = Range();
    Vector2 position{0, 1};
    for (int axis = 0; axis < 2; ++axis) {
        // At the upper end of the range this is 0 and at the lower end 1: in a range from -300 to
        // 0, a position of -75 gives 0.25. An axis without room to scroll keeps its default, 0
        // across and 1 upwards.
        if (range.Size()[axis] > 0) position[axis] = (range.max[axis] - Position()[axis]) / range.Size()[axis];
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    if (!m_content) return;
    // The range depends on the content's size, so pending layout has to be settled first.
    UpdateLayout();
    const Rect range = Range();
    MoveTo(range.max - range.Size() * position);
    StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEventData& pointer) {
    if (!m_content) return;
    m_dragging = true;
    // Measured from where the finger was before this step, so that the step's own movement is not
    // lost to the following OnDrag.
    m_grip = Position() - ScreenToLocalPoint(m_viewport->GetNode(), pointer.position - pointer.delta);
}

void ScrollRect::OnDrag(const PointerEventData& pointer) {
    if (!m_dragging || !m_content) return;
    const Vector2 wanted = ScreenToLocalPoint(m_viewport->GetNode(), pointer.position) + m_grip;
    const Vector2 nearest = Nearest(wanted);
    const bool stretches = m_movementType == MovementType::Elastic;
    // Inside the range the wanted and the nearest position are equal, so the rubber band adds
    // nothing there.
    MoveTo(stretches ? nearest + RubberBand(wanted - nearest, m_viewport->Size()) : nearest);
}

void ScrollRect::OnScroll(const PointerEventData& wheel) {
    if (!m_content || m_dragging) return;
    // A list that scrolls both ways takes the wheel vertically. Turning it away from the player
    // lowers the content and shows what is above.
    const Vector2 direction = m_vertical ? Vector2{0, -1} : Vector2{1, 0};
    MoveTo(Nearest(Position() + direction * wheel.scrollDelta * kWheelNotch));
    StopMovement();
}

void ScrollRect::Awake() {
    if (!m_viewport) m_viewport = GetNode().GetOrAddComponent<RectTransform>();
    Node& view = m_viewport->GetNode();
    view.GetOrAddComponent<RectMask>();
    // The gaps between the items must take the finger too.
    if (const auto* graphic = view.GetComponent<Graphic>(); !graphic || !graphic->RaycastTarget()) {
        view.AddComponent<Graphic>();
    }
    // The bars are in the fields already; this adds the listener to them. Removing it first keeps
    // it from being added twice.
    SetScrollbars(HorizontalScrollbar(), VerticalScrollbar());
}

void ScrollRect::OnDisable() {
    m_dragging = false;
    StopMovement();
}

void ScrollRect::LateUpdate() {
    if (!m_content) return;
    UpdateLayout();
    const Rect range = Range();
    // Stored during a drag too, so that a change made then does not count as new after the
    // release.
    const bool resized = std::exchange(m_lastRange, range) != range;
    if (m_dragging) {
        // Blending smooths out the jitter of single steps: from rest, a finger at a steady 1000
        // gives 300, then 510. The last position must still be that of the previous step here.
        if (m_inertia) m_velocity = Lerp(m_velocity, (Position() - m_lastPosition) / Time::kStep, kSpeedBlend);
    } else if (resized && m_velocity == Vector2{}) {
        // A list that was just filled or emptied takes its place at once.
        MoveTo(Nearest(Position()));
    } else {
        Glide();
    }

    // A resize is passed on even if the content stands still, since the bars' size and value
    // depend on the range.
    if (std::exchange(m_lastPosition, Position()) == Position() && !resized) return;
    UpdateScrollbars();
    onValueChanged(NormalizedPosition());
}

void ScrollRect::MoveTo(Vector2 position) {
    const Vector2 now = Position();
    const Vector2 next{m_horizontal ? position.x : now.x, m_vertical ? position.y : now.y};
    if (next != now) m_content->SetAnchoredPosition(next);
}

Rect ScrollRect::Range() const {
    // Where the content's pivot would be in the view at the position (0, 0).
    Vector2 origin = -Position();
    const Node& view = m_viewport->GetNode();
    // The content may lie several nodes below the view, so the positions on the way are added up.
    for (const Node* node = &m_content->GetNode(); node && node != &view; node = node->Parent()) {
        origin += Vector2{node->LocalPosition()};
    }
    // Rounded, so that the range does not tremble as the content moves.
    origin = glm::round(origin / kRestingDistance) * kRestingDistance;

    const Rect frame = m_viewport->GetRect();
    // Content smaller than the view counts as being as large, which leaves a single resting place
    // instead of a reversed range.
    const Vector2 size = glm::max(m_content->Size(), frame.Size());
    const Vector2 highest = frame.min + size * m_content->Pivot() - origin;
    // For example, a view from -300 to 300, content 1000 high with its pivot and anchor at the
    // top: the origin is 300, the highest position -300 + 1000 - 300 = 400 and the lowest 0. So 0
    // shows the top and 400 the end.
    return {highest - (size - frame.Size()), highest};
}

Vector2 ScrollRect::Nearest(Vector2 position) const {
    if (m_movementType == MovementType::Unrestricted) return position;
    const Rect range = Range();
    return glm::clamp(position, range.min, range.max);
}

void ScrollRect::Glide() {
    Vector2 position = Position() + m_velocity * Time::kStep;
    const Vector2 nearest = Nearest(position);
    for (int axis = 0; axis < 2; ++axis) {
        const float beyond = std::abs(position[axis] - nearest[axis]);
        const bool springs = m_movementType == MovementType::Elastic && beyond > kRestingDistance;
        // Beyond the end an elastic list goes a fifth of the way back in each step, from 40 to 32.
        // Otherwise the nearest position is taken, which inside the range is the position itself.
        position[axis] = springs ? Lerp(position[axis], nearest[axis], kSpring) : nearest[axis];
        // A speed of 1000 falls to 965 in a step inside the range, but to 600 beyond it, so a
        // fling soon gives way to the spring.
        m_velocity[axis] *= beyond > 0 ? kOvershootFriction : kFriction;
        if (std::abs(m_velocity[axis]) < kRestingSpeed) m_velocity[axis] = 0;
    }
    MoveTo(position);
}

void ScrollRect::UpdateScrollbars() {
    const Vector2 shown = m_viewport->Size() / glm::max(m_content->Size(), Vector2{1});
    const Vector2 position = NormalizedPosition();
    // Without this, a bar that reports its new value would come back as if the player had moved
    // it, and stop a running fling.
    m_settingScrollbars = true;
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = axis == 0 ? HorizontalScrollbar() : VerticalScrollbar();
        if (!bar) continue;
        bar->SetSize(shown[axis]);
        bar->SetValue(position[axis]);
    }
    m_settingScrollbars = false;
}

void ScrollRect::OnScrollbarMoved() {
    if (m_settingScrollbars) return;
    const Vector2 now = NormalizedPosition();
    // An axis without a bar keeps its present place.
    SetNormalizedPosition({m_horizontalScrollbar ? m_horizontalScrollbar->Value() : now.x,
                           m_verticalScrollbar ? m_verticalScrollbar->Value() : now.y});
}

}  // namespace ringside
