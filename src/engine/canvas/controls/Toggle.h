#pragma once

#include "engine/canvas/controls/Selectable.h"
#include "engine/core/Delegate.h"

namespace ringside {

/// Keeps at most one of the toggles below it on.
class ToggleGroup final : public Component {
public:
    bool AllowSwitchOff() const { return m_allowSwitchOff; }

private:
    bool m_allowSwitchOff = false;

    RINGSIDE_FIELDS(ToggleGroup, (Component), m_allowSwitchOff)
};

/// A control that a click switches on and off.
class Toggle final : public Selectable {
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return m_isOn; }
    /// Switches the others of its group off first. The one that is on stays on unless its group allows otherwise.
    void SetIsOn(bool on);

    void OnPointerClick(const PointerEventData&) override;

private:
    void Awake() override;
    void Switch(bool on);
    void ShowState();

    bool m_isOn = false;
    Handle<Node> m_graphic;
    Handle<Node> m_offGraphic;

    RINGSIDE_FIELDS(Toggle, (Selectable), m_isOn, m_graphic, m_offGraphic)
};

}  // namespace ringside
