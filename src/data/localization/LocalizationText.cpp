/*
 * Keeps a label's text in step with the current language: it is refreshed on waking, on enabling
 * and by the language event while the label is subscribed, all of it only when `IsOpenLocalize` is
 * set.
 */
#include "data/localization/LocalizationText.h"

#include "data/localization/Localization.h"
#include "data/localization/LocalizationManager.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Node.h"

namespace ringside {

void LocalizationText::OnLocalize() {
    if (!IsOpenLocalize) return;
    if (const std::string localized = Localization::Get(KeyString); !localized.empty()) SetText(localized);
}

const std::string& LocalizationText::text() {
    if (IsOpenLocalize) SetText(Localization::Get(KeyString));
    return GetText();
}

void LocalizationText::Awake() {
    Text::Awake();
    OnLocalize();
}

void LocalizationText::OnEnable() {
    Text::OnEnable();
    if (!IsOpenLocalize) return;
    // The language may have changed while the label was hidden.
    OnLocalize();
    LocalizationManager::OnLocalize().Add({this, &LocalizationText::OnLocalize});
}

void LocalizationText::OnDisable() {
    // Runs whatever `IsOpenLocalize` says now, since the flag may have been cleared after
    // `OnEnable` subscribed the label.
    LocalizationManager::OnLocalize().Remove({this, &LocalizationText::OnLocalize});
    Text::OnDisable();
}

void LocalizationManager::InitValue(LocalizationText& txt) {
    // The colour channels run from 0 to 1, so 50 of 255 becomes about 0.196.
    constexpr float kGrey = 50 / 255.f;
    constexpr Vector2 kSize{160, 30};
    txt.SetColor({kGrey, kGrey, kGrey, 1});
    txt.GetRectTransform().SetSize(kSize);
    txt.GetNode().SetLayer(kUILayer);
}

}  // namespace ringside
