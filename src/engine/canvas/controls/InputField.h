#pragma once

#include "engine/canvas/controls/Selectable.h"
#include "engine/core/Delegate.h"

namespace ringside {

class Text;

/// Applies this step's typing to the end of a text. A limit of 0 is none.
void ApplyTyping(std::string& text, int characterLimit = 0);

/// One line of text that the player types. A press starts the editing; Return or a press elsewhere ends it.
class InputField final : public Selectable, public ISelectHandler {
public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text);

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnDeselect(const BaseEventData&) override { SetEditing(false); }
    void OnUpdateSelected(const BaseEventData&) override;

private:
    void Awake() override;
    void OnDisable() override;
    void SetEditing(bool editing);
    void ShowText();

    std::string m_text;
    int m_characterLimit = 0;
    Handle<Node> m_textComponent;
    Handle<Node> m_placeholder;
    bool m_editing = false;

    RINGSIDE_FIELDS(InputField, (Selectable), m_text, m_characterLimit, m_textComponent, m_placeholder)
};

}  // namespace ringside
