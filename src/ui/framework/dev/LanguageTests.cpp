/*
 * Two small scripts to try out language switching. One turns a click on either of two child
 * buttons into a language switch, while the other listens for the localization event and writes
 * its label anew. They share no state and meet only through the localization classes.
 */
#include "ui/framework/dev/LanguageTests.h"

#include "data/localization/Localization.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/StaticData.h"
#include "framework/log/Log.h"
#include "ui/framework/UITools.h"

namespace ringside {

void UITest::Awake() {
    StaticData::OnInit();
}

void UITest::OnEnable() {
    LocalizationManager::OnLocalize().Add({this, &UITest::OnLocalize});
}

// Remove is given the same object and method pair as Add in OnEnable, so the label is refreshed
// only while the script is enabled.
void UITest::OnDisable() {
    LocalizationManager::OnLocalize().Remove({this, &UITest::OnLocalize});
}

// The text is built from the label's key each time, not from what it shows now, so repeated
// switches still find the pattern to fill.
void UITest::OnLocalize() {
    if (_dynamicText) _dynamicText->SetText(FillLogFormat(Localization::Get(_dynamicText->KeyString), {"123456"}));
}

void UILanguageTest::Start() {
    UITools::AddButtonClickEvent(GetNode().Find("Chinese"), &ChangeCN);
    UITools::AddButtonClickEvent(GetNode().Find("English"), &ChangeEN);
}

void UILanguageTest::ChangeCN() {
    Localization::SwitchLanguage(Localization::LanguageConst::ChineseSimplified);
}

void UILanguageTest::ChangeEN() {
    Localization::SwitchLanguage(Localization::LanguageConst::English);
}

}  // namespace ringside
