#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Sprite.h"
#include "ui/framework/Behaviours.h"

namespace ringside::GameFramework::UI {

/// Small services for views. Each that takes a node by pointer accepts null.
namespace UITools {

/// A UIPointerListener on the node keeps only the latest callback; a button, added if need be, calls them all.
void AddButtonClickEvent(Node* go, Action clickCall);

Node* FindChild(const Node* tf, std::string_view subnode);

template <class T>
T* GetChildComponent(const Node* tf, std::string_view subnode = {}) {
    const Node* child = FindChild(tf, subnode);
    return child ? child->GetComponent<T>() : nullptr;
}

SpriteRef LoadSprite(const std::string& resPath, const std::string& spriteName);
SpriteRef LoadTexture2D(const std::string& resPath);

/// A new node whose rectangle fills `root`.
RectTransform& NewRect(Node* root, const std::string& name);
void FullFitRect(RectTransform& rect);

/// An instance from the widget pool, at the origin of `root`; null without a root.
WidgetBehaviour* CreateUIWidget(Node* root, const std::string& widgetPath);
void DestroyUIWidget(Node* widget);

/// How far the top of the interface keeps from the edge of a tall screen, which may have a notch.
int AdaptiveIphoneInit();
/// Lowers the top edge of the node's rectangle by that much.
void AdaptiveIphone(Node* gameObject);
/// The screen's height over its width, cut to a whole number.
float CaleScreenRote();

}  // namespace UITools

/// The pool that all widgets share.
namespace UIWidgetCreate {

void CreatePool();
void CreateWidgetParent();
void DestroyPool();
/// Null if there is no such template.
Node* CreateWidget(const std::string& resPath);
void DestroyWidget(Node& go);

}  // namespace UIWidgetCreate
}  // namespace ringside::GameFramework::UI
