/*
 * Works out whether a control can be used, from its own setting and the canvas groups above it,
 * and shows its state on the placement.
 */
#include "engine/canvas/controls/Selectable.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/drawing/Placement.h"

namespace ringside {
namespace {

constexpr Color kPressedTint{0.8f, 0.8f, 0.84f};

}  // namespace

bool Selectable::IsInteractable() const {
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const auto* group = node->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->Interactable()) return false;
    }
    return m_interactable && IsActiveAndEnabled();
}

void Selectable::Affect(Placement& placement) const {
    if (!m_transition) return;
    if (IsPressed()) placement.tint = placement.tint * kPressedTint;
    // A grey that the placement already carries is kept, even when this control is interactable.
    placement.grey |= !m_interactable;
}

}  // namespace ringside
