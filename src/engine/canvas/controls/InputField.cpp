/*
 * Edits a text at its end with each step's typing. OnPointerDown starts the editing,
 * OnUpdateSelected applies the keys, and Return, losing the selection or being disabled ends it
 * through SetEditing. Both SetText and SetEditing bring the label up to date with ShowText.
 */
#include "engine/canvas/controls/InputField.h"

#include "engine/canvas/Text.h"
#include "engine/input/Input.h"

namespace ringside {

void ApplyTyping(std::string& text, int characterLimit) {
    for (const KeyInput& key : Input::KeyEvents()) {
        if (key.down && key.key == KeyCode::Backspace) RemoveLastCharacter(text);
    }
    // Backspaces of the same step have already been applied, whatever the order of the keys: "ab"
    // with a Backspace and a typed "c" becomes "ac".
    text += Input::TypedText();
    while (characterLimit > 0 && CountCharacters(text) > characterLimit) RemoveLastCharacter(text);
}

void InputField::SetText(std::string_view text) {
    if (m_text == text) return;
    m_text = text;
    ShowText();
    onValueChanged(m_text);
}

void InputField::OnPointerDown(const PointerEventData& pointer) {
    Selectable::OnPointerDown(pointer);
    SetEditing(IsInteractable());
}

void InputField::OnUpdateSelected(const BaseEventData&) {
    if (!m_editing) return;
    // Works on a copy, so that SetText can compare it and call onValueChanged only for a real
    // change.
    std::string text = m_text;
    ApplyTyping(text, m_characterLimit);
    SetText(text);
    if (Input::GetKeyDown(KeyCode::Return)) SetEditing(false);
}

void InputField::Awake() {
    Selectable::Awake();
    if (!m_textComponent) m_textComponent = GetNode().Find("Text");
    ShowText();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    SetEditing(false);
}

void InputField::SetEditing(bool editing) {
    // Return, a deselection and a disabling may follow one another; only the first gets past this,
    // so onEndEdit is called once for each editing.
    if (std::exchange(m_editing, editing) == editing) return;
    Input::SetTextEntry(editing);
    ShowText();
    if (!editing) onEndEdit(m_text);
}

void InputField::ShowText() {
    if (auto* label = m_textComponent ? m_textComponent->GetComponent<Text>() : nullptr) {
        label->SetText(m_editing ? m_text + "|" : m_text);
    }
    if (m_placeholder) m_placeholder->SetActive(m_text.empty() && !m_editing);
}

}  // namespace ringside
