#pragma once

// All of ViewExtension: number texts, node operations, and the two below for widgets.
#include "framework/util/MoneyText.h"
#include "framework/util/NodeUtil.h"

namespace ringside {

class Button;
class Image;

namespace ViewExtension {

/// The grey of what cannot be used.
inline constexpr Color UnActiveTextColor{0.78f, 0.78f, 0.78f, 1};

/// Shows a sprite of an atlas. Nothing happens when there is no image or no such atlas.
void SetSprite(Handle<Image> img, std::string_view spriteName, const std::string& uiAtlas);

/// Makes the button usable or not, and its images and texts white or grey. A `color` ("#RRGGBB") holds for the texts
/// either way.
void ActiveButton(Button& button, bool IsActive, std::string_view color = "");

}  // namespace ViewExtension
}  // namespace ringside
