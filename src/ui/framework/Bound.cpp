/*
 * Connects the fields of a view to the nodes and components of its template. A Binding looks up
 * its path once, and the field built from it keeps handles to what was found. When a component is
 * missing, setters do nothing and getters return a plain default such as an empty string, zero or
 * white. Button fields keep only the node and look up the component when they are called, so a
 * missing Button component leaves no entry in MissingBindings.
 */
#include "ui/framework/Bound.h"

#include "data/localization/Localization.h"
#include "data/localization/LocalizationText.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/ScrollRect.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeName.h"
#include "ui/framework/UITools.h"
#include "ui/framework/ViewTypes.h"

#include <fmt/core.h>

namespace ringside::GameFramework::UI {
namespace {

void ShowSprite(Image* image, const std::string& atlas, const std::string& name) {
    if (!image) return;
    if (SpriteRef sprite = UITools::LoadSprite(atlas, name)) image->SetSprite(std::move(sprite));
}

}  // namespace

Binding::Binding(const Node& root, std::string_view path) : m_root(root), m_path(path), m_node(root.Find(path)) {
    // A missing node is recorded here once, as a Node; Require stays silent about its component
    // then, so one gap does not give two entries.
    if (!m_node) RecordMissing(typeid(Node));
}

void Binding::RecordMissing(const std::type_info& type) const {
    // The descriptions form a set, so the same gap in many instances of a template is listed once.
    Shared<MissingBindings>().descriptions.insert(
        fmt::format("{} has no {} at \"{}\"", ViewTypes::GetClassName(m_root->Name()), TypeName(type), m_path));
}

void BoundNode::SetActive(bool active) const {
    if (m_node) m_node->SetActive(active);
}

BoundText::BoundText(const Binding& binding) : Bound(binding) {}

std::string BoundText::GetText() const {
    return Get() ? Get()->GetText() : std::string{};
}

void BoundText::SetText(std::string text) const {
    // A label that kept its key would put that text back when the language changes.
    if (auto* localized = dynamic_cast<LocalizationText*>(Get())) localized->IsOpenLocalize = false;
    if (Get()) Get()->SetText(std::move(text));
}

void BoundText::SetLocalized(const std::string& key) const {
    // The key is resolved once, at this call. SetText also switches off a LocalizationText's own
    // localizing, so after a change of language the label keeps the old text until it is set
    // again.
    SetText(Localization::Get(key));
}

Color BoundText::GetColor() const {
    // White stands in for the colour of a missing label.
    return Get() ? Get()->GetColor() : Color{1, 1, 1, 1};
}

void BoundText::SetColor(Color color) const {
    if (Get()) Get()->SetColor(color);
}

BoundImage::BoundImage(const Binding& binding) : Bound(binding) {}

void BoundImage::SetSprite(const std::string& atlas, const std::string& name) const {
    ShowSprite(Get(), atlas, name);
}

void BoundImage::SetNativeSize() const {
    if (Get()) Get()->SetNativeSize();
}

void BoundImage::SetFillAmount(float amount) const {
    if (Get()) Get()->SetFillAmount(amount);
}

void BoundImage::SetColor(Color color) const {
    if (Get()) Get()->SetColor(color);
}

void BoundImage::SetGrey(bool grey) const {
    if (Get()) Get()->SetGrey(grey);
}

BoundRawImage::BoundRawImage(const Binding& binding) : Bound(binding) {}

void BoundRawImage::SetTexture(const std::string& path) const {
    if (!Get()) return;
    if (SpriteRef texture = UITools::LoadTexture2D(path)) Get()->SetTexture(std::move(texture));
}

void BoundButton::OnClick(Action handler) const {
    UITools::AddButtonClickEvent(GetNode(), std::move(handler));
}

bool BoundButton::IsInteractable() const {
    // False can mean a disabled button or no Button component at all.
    const auto* button = GetComponent<Button>();
    return button && button->Interactable();
}

void BoundButton::SetInteractable(bool interactable) const {
    if (auto* button = GetComponent<Button>()) button->SetInteractable(interactable);
}

void BoundButton::SetSprite(const std::string& atlas, const std::string& name) const {
    // The picture changed is the Image on the button's own node, not one on a child.
    ShowSprite(GetComponent<Image>(), atlas, name);
}

BoundToggle::BoundToggle(const Binding& binding) : Bound(binding) {}

void BoundToggle::OnValueChanged(Delegate<void(bool)> handler) const {
    if (Get()) Get()->onValueChanged.Add(std::move(handler));
}

bool BoundToggle::IsOn() const {
    // A missing toggle reads as off.
    return Get() && Get()->IsOn();
}

void BoundToggle::SetIsOn(bool on) const {
    if (Get()) Get()->SetIsOn(on);
}

BoundSlider::BoundSlider(const Binding& binding) : Bound(binding) {}

float BoundSlider::Value() const {
    // A missing slider reads the same as one standing at 0; testing the field as a bool tells them
    // apart.
    return Get() ? Get()->Value() : 0;
}

void BoundSlider::SetValue(float value) const {
    if (Get()) Get()->SetValue(value);
}

BoundInput::BoundInput(const Binding& binding) : Bound(binding) {}

std::string BoundInput::GetText() const {
    return Get() ? Get()->GetText() : std::string{};
}

void BoundInput::SetText(std::string text) const {
    if (Get()) Get()->SetText(std::move(text));
}

BoundScroll::BoundScroll(const Binding& binding) : Bound(binding) {}

void BoundScroll::ScrollToTop() const {
    if (!Get()) return;
    // Movement is stopped before the jump, since leftover scrolling speed could carry the content
    // away from the top again.
    Get()->StopMovement();
    // The vertical position runs from 0 at the bottom to 1 at the top, and 0 across is the left
    // edge.
    Get()->SetNormalizedPosition({0, 1});
}

BoundRect::BoundRect(const Binding& binding) : Bound(binding) {}

Vector2 BoundRect::Size() const {
    // Zero for a missing node, so code that divides by the size has to check the field first.
    return Get() ? Get()->Size() : Vector2{0};
}

Vector2 BoundRect::AnchoredPosition() const {
    return Get() ? Get()->AnchoredPosition() : Vector2{0};
}

void BoundRect::SetAnchoredPosition(Vector2 position) const {
    if (Get()) Get()->SetAnchoredPosition(position);
}

}  // namespace ringside::GameFramework::UI
