#pragma once

#include "engine/canvas/PointerEvents.h"

namespace ringside {

struct Touch;

/// Turns the input into events on the canvas. It follows one finger at a time, so two buttons never fire together.
class EventSystem {
public:
    /// Once a step.
    void Process();

    Node* Selected() const { return m_selected.Get(); }
    void SetSelected(Node* node);

private:
    void Follow(const Touch& touch);
    void Press();
    void Drag();
    void Release(bool mayClick);
    void Hover(Node* node);
    void Scroll();
    void UpdateSelected();

    std::optional<int> m_finger;
    PointerEventData m_pointer;
    Handle<Node> m_pressed;
    Handle<Node> m_dragged;
    bool m_dragging = false;
    /// The node under the finger and all above it.
    std::vector<Handle<Node>> m_hovered;
    Handle<Node> m_selected;
};

}  // namespace ringside
