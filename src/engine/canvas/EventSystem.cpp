/*
 * Turns one finger, the wheel and the arrow keys into calls on the handlers of canvas nodes.
 * Process first serves the selected node, then the wheel, then the touch: Follow updates m_pointer
 * and the hovered chain, and leads on to Press, Drag and Release. Between press and release,
 * m_pressed and m_dragged hold the nodes that take part. They are handles, because a handler may
 * destroy nodes at any point.
 */
#include "engine/canvas/EventSystem.h"

#include "engine/canvas/CanvasQueries.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

#include <algorithm>

namespace ringside {
namespace {

/// In canvas units.
constexpr float kDragThreshold = 20;

constexpr std::pair<KeyCode, Vector2> kArrows[] = {
    {KeyCode::LeftArrow, {-1, 0}},
    {KeyCode::RightArrow, {1, 0}},
    {KeyCode::UpArrow, {0, 1}},
    {KeyCode::DownArrow, {0, -1}},
};

/// Tells every running component of that kind on the node.
template <class Handler, class Data>
void Send(const Handle<Node>& node, void (Handler::*notify)(const Data&), const std::type_identity_t<Data>& data) {
    // By index, since a handler may add components or destroy the node.
    for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
        Component& component = *node->Components()[i];
        auto* handler = component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
        if (handler) Guarded([&] { (handler->*notify)(data); });
    }
}

}  // namespace

void EventSystem::Process() {
    UpdateSelected();
    if (Input::MouseScroll() != 0) Scroll();

    const auto touches = Input::Touches();
    // Without a finger, only a touch that has just begun will do, so one that landed on the scene
    // is not picked up midway. With one, other fingers are ignored until it is released.
    const auto touch = std::ranges::find_if(touches, [this](const Touch& candidate) {
        return m_finger ? candidate.fingerId == *m_finger : candidate.phase == TouchPhase::Began;
    });
    if (touch != touches.end()) {
        Follow(*touch);
    } else if (m_finger) {
        // The finger vanished without an end phase, so the press is closed without a click.
        Release(false);
    }
}

void EventSystem::SetSelected(Node* node) {
    if (m_selected.Get() == node) return;
    // The new node is stored before anyone is told, so handlers that ask for Selected already see
    // it.
    const Handle<Node> before = std::exchange(m_selected, node);
    Send(before, &ISelectHandler::OnDeselect, {before});
    Send(node, &ISelectHandler::OnSelect, {node});
}

void EventSystem::Follow(const Touch& touch) {
    const TouchPhase phase = touch.phase;
    if (phase == TouchPhase::Stationary) return;
    // On the first touch, m_pointer.position still belongs to the previous finger, and the
    // difference would be a false jump.
    m_pointer.delta = m_finger ? touch.position - m_pointer.position : Vector2{};
    m_pointer.position = touch.position;
    m_pointer.target = HitTest(touch.position);
    if (!m_finger && !m_pointer.target) {
        // A finger that lands on the scene belongs to the scene, wherever it goes next.
        SetSelected(nullptr);
        return;
    }
    m_finger = touch.fingerId;
    Hover(m_pointer.target.Get());

    if (phase == TouchPhase::Began) Press();
    if (m_pointer.delta != Vector2{}) Drag();
    // Comes after Drag, so that a last movement in the same step still reaches the dragged node.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) Release(phase == TouchPhase::Ended);
}

void EventSystem::Press() {
    m_pointer.pressPosition = m_pointer.position;
    m_pressed = NearestHandler<IPressHandler>(m_pointer.target.Get());
    m_dragged = NearestHandler<IDragHandler>(m_pointer.target.Get());
    // A press on a node without a press handler clears the selection.
    SetSelected(m_pressed.Get());
    Send(m_pressed, &IPressHandler::OnPointerDown, m_pointer);
    Send(m_dragged, &IDragHandler::OnPotentialDrag, m_pointer);
}

void EventSystem::Drag() {
    if (!m_dragged) return;
    if (!m_dragging) {
        // Measured from where the press began, so slow movements add up. At a scale of 2 the
        // finger must travel 40 pixels; anything shorter can still be a click.
        if (glm::distance(m_pointer.position, m_pointer.pressPosition) < kDragThreshold * Screen::Scale()) return;
        m_dragging = true;
        // The drag takes over from another pressed node, which is let go of here and so gets no
        // click on release. A node that handles both stays pressed.
        if (m_pressed != m_dragged) Send(std::exchange(m_pressed, nullptr), &IPressHandler::OnPointerUp, m_pointer);
        Send(m_dragged, &IDragHandler::OnBeginDrag, m_pointer);
    }
    Send(m_dragged, &IDragHandler::OnDrag, m_pointer);
}

void EventSystem::Release(bool mayClick) {
    m_finger.reset();
    const Handle<Node> pressed = std::exchange(m_pressed, nullptr);
    // Decided before OnPointerUp, whose handlers may change the tree. With nothing pressed and no
    // handler below the finger this is true, but Send does nothing for a null node.
    const bool clicks = mayClick && pressed.Get() == NearestHandler<IPressHandler>(m_pointer.target.Get());
    Send(pressed, &IPressHandler::OnPointerUp, m_pointer);
    if (clicks) Send(pressed, &IPressHandler::OnPointerClick, m_pointer);
    if (std::exchange(m_dragging, false)) Send(m_dragged, &IDragHandler::OnEndDrag, m_pointer);
    Hover(nullptr);
}

void EventSystem::Hover(Node* node) {
    std::vector<Handle<Node>> chain;
    for (; node; node = node->Parent()) chain.emplace_back(node);
    // Only the difference between the chains is reported: moving between two buttons in one panel
    // makes one exit and the other enter, while the panel hears nothing. A null node empties the
    // chain, so all that were hovered exit.
    const std::vector<Handle<Node>> before = std::exchange(m_hovered, chain);

    for (const Handle<Node>& left : before) {
        if (std::ranges::count(chain, left) == 0) Send(left, &IHoverHandler::OnPointerExit, m_pointer);
    }
    for (const Handle<Node>& entered : chain) {
        if (std::ranges::count(before, entered) == 0) Send(entered, &IHoverHandler::OnPointerEnter, m_pointer);
    }
}

void EventSystem::Scroll() {
    // Kept apart from m_pointer, so the wheel does not disturb a press or drag under way.
    PointerEventData wheel;
    wheel.position = Input::MousePosition();
    wheel.target = HitTest(wheel.position);
    wheel.scrollDelta = Input::MouseScroll();
    Send(NearestHandler<IScrollHandler>(wheel.target.Get()), &IScrollHandler::OnScroll, wheel);
}

void EventSystem::UpdateSelected() {
    if (!m_selected) return;
    Send(m_selected, &ISelectHandler::OnUpdateSelected, {m_selected});
    for (const auto& [key, direction] : kArrows) {
        // m_selected is read anew for each key, since the handlers before may have changed the
        // selection.
        if (Input::GetKeyDown(key)) Send(m_selected, &ISelectHandler::OnMove, {{m_selected}, direction});
    }
}

}  // namespace ringside
