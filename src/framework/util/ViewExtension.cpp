/*
 * Sets an image's sprite from an atlas, and a button's usability together with the colours of the
 * texts and images below it.
 */
#include "framework/util/ViewExtension.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "framework/resource/ResourceManager.h"

namespace ringside::ViewExtension {

void SetSprite(Handle<Image> img, std::string_view spriteName, const std::string& uiAtlas) {
    if (!img) return;
    // Without the atlas the image keeps the sprite it had.
    if (const AtlasRef atlas = ResourceManager::Instance().LoadSpriteAtlas(uiAtlas)) {
        img->SetSprite(atlas->GetOneSprite(spriteName));
    }
}

void ActiveButton(Button& button, bool IsActive, std::string_view color) {
    button.SetInteractable(IsActive);
    const Color tint = IsActive ? Color{} : UnActiveTextColor;
    // When `color` yields no value, the texts take the same tint as the images.
    const Color textColor = Color::FromHex(color).value_or(tint);
    for (Text* text : button.GetNode().GetComponentsInChildren<Text>()) text->SetColor(textColor);
    for (Image* image : button.GetNode().GetComponentsInChildren<Image>()) image->SetColor(tint);
}

}  // namespace ringside::ViewExtension
