#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Node.h"

#include <set>
#include <string>

namespace ringside {
class Button;
class Image;
class InputField;
class RawImage;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;
}  // namespace ringside

// The fields in which a view keeps the nodes of its template. Their own methods do nothing while the node is
// missing; `->` leads to the component itself (include its header) and throws then.
namespace ringside::GameFramework::UI {

/// The bindings of this run that found nothing. Play tolerates them; the content check reports them.
struct MissingBindings {
    std::set<std::string> descriptions;
};

/// What `Bind` gives: it turns into any of the bound fields.
class Binding {
public:
    Binding(const Node& root, std::string_view path);

    Node* GetNode() const { return m_node.Get(); }

    template <class T>
    T* Require() const {
        T* component = m_node ? m_node->GetComponent<T>() : nullptr;
        if (m_node && !component) RecordMissing(typeid(T));
        return component;
    }

private:
    void RecordMissing(const std::type_info& type) const;

    Handle<const Node> m_root;
    std::string m_path;
    Handle<Node> m_node;
};

/// A "#go" node.
class BoundNode {
public:
    BoundNode() = default;
    BoundNode(const Binding& binding) : m_node(binding.GetNode()) {}
    /// For a node that may rightly be absent.
    BoundNode(Node* node) : m_node(node) {}

    explicit operator bool() const { return static_cast<bool>(m_node); }
    Node* operator->() const { return &*m_node; }
    /// Null when it is missing.
    Node* GetNode() const { return m_node.Get(); }

    void SetActive(bool active) const;
    bool ActiveSelf() const { return m_node && m_node->ActiveSelf(); }
    /// In the world.
    Vector3 Position() const { return m_node ? m_node->Position() : Vector3{0}; }

    template <class T>
    T* GetComponent() const {
        return m_node ? m_node->GetComponent<T>() : nullptr;
    }

private:
    Handle<Node> m_node;
};

/// A node and one component of it.
template <class T>
class Bound : public BoundNode {
public:
    Bound() = default;
    Bound(const Binding& binding) : BoundNode(binding), m_component(binding.Require<T>()) {}

    explicit operator bool() const { return static_cast<bool>(m_component); }
    T* operator->() const { return &*m_component; }
    T& operator*() const { return *m_component; }
    /// Null when it is missing.
    T* Get() const { return m_component.Get(); }

private:
    Handle<T> m_component;
};

/// A "#text" node.
class BoundText : public Bound<Text> {
public:
    BoundText() = default;
    BoundText(const Binding& binding);

    std::string GetText() const;
    void SetText(std::string text) const;
    void SetNumber(long long number) const { SetText(std::to_string(number)); }
    /// Shows the text that the key has in the current language.
    void SetLocalized(const std::string& key) const;
    Color GetColor() const;
    void SetColor(Color color) const;
};

/// An "#img" node.
class BoundImage : public Bound<Image> {
public:
    BoundImage() = default;
    BoundImage(const Binding& binding);

    /// Keeps its picture when there is no such sprite.
    void SetSprite(const std::string& atlas, const std::string& name) const;
    void SetNativeSize() const;
    void SetFillAmount(float amount) const;
    void SetColor(Color color) const;
    void SetGrey(bool grey) const;
};

/// A "#rawimg" node.
class BoundRawImage : public Bound<RawImage> {
public:
    BoundRawImage() = default;
    BoundRawImage(const Binding& binding);

    /// Keeps its picture when there is no such texture.
    void SetTexture(const std::string& path) const;
};

/// A "#btn" node.
class BoundButton : public BoundNode {
public:
    using BoundNode::BoundNode;

    void OnClick(Action handler) const;
    bool IsInteractable() const;
    void SetInteractable(bool interactable) const;
    void SetSprite(const std::string& atlas, const std::string& name) const;
};

/// A "#tog" node.
class BoundToggle : public Bound<Toggle> {
public:
    BoundToggle() = default;
    BoundToggle(const Binding& binding);

    void OnValueChanged(Delegate<void(bool)> handler) const;
    bool IsOn() const;
    void SetIsOn(bool on) const;
};

/// A "#sld" node.
class BoundSlider : public Bound<Slider> {
public:
    BoundSlider() = default;
    BoundSlider(const Binding& binding);

    float Value() const;
    void SetValue(float value) const;
};

/// An "#inpt" node.
class BoundInput : public Bound<InputField> {
public:
    BoundInput() = default;
    BoundInput(const Binding& binding);

    std::string GetText() const;
    void SetText(std::string text) const;
};

/// A "#scroll" node.
class BoundScroll : public Bound<ScrollRect> {
public:
    BoundScroll() = default;
    BoundScroll(const Binding& binding);

    void ScrollToTop() const;
};

/// A "#rect" node.
class BoundRect : public Bound<RectTransform> {
public:
    BoundRect() = default;
    BoundRect(const Binding& binding);

    Vector2 Size() const;
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position) const;
};

}  // namespace ringside::GameFramework::UI
