/*
 * Hooks itself to the button on its node at start and plays a sound on each click; without a
 * button nothing is hooked up.
 */
#include "ui/framework/pointer/UIButtonClick.h"

#include "engine/canvas/controls/Button.h"
#include "framework/audio/UIAudioManager.h"

namespace ringside::GameFramework::UI {

void UIButtonClick::Start() {
    if (auto* button = GetNode().GetComponent<Button>()) button->onClick.Add({this, &UIButtonClick::OnClickBtn});
}

void UIButtonClick::OnClickBtn() {
    PlaySound(audioId == 0 ? AudioDefine::click : audioId);
}

}  // namespace ringside::GameFramework::UI
