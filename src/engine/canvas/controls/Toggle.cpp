/*
 * Switches a toggle through SetIsOn, which applies the rules of its group, and then Switch, which
 * stores, shows and announces the state.
 */
#include "engine/canvas/controls/Toggle.h"

namespace ringside {

void Toggle::SetIsOn(bool on) {
    if (m_isOn == on) return;
    if (const auto* group = GetNode().GetComponentInParent<ToggleGroup>()) {
        if (!on && !group->AllowSwitchOff()) return;
        for (Toggle* other : group->GetNode().GetComponentsInChildren<Toggle>(true)) {
            // Calls Switch because SetIsOn would refuse to turn this one off in a group that
            // disallows it.
            if (other != this && other->m_isOn) other->Switch(false);
        }
    }
    Switch(on);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!m_isOn);
}

void Toggle::Awake() {
    Selectable::Awake();
    ShowState();
}

void Toggle::Switch(bool on) {
    m_isOn = on;
    ShowState();
    onValueChanged(on);
}

void Toggle::ShowState() {
    if (m_graphic) m_graphic->SetActive(m_isOn);
    if (m_offGraphic) m_offGraphic->SetActive(!m_isOn);
}

}  // namespace ringside
