/*
 * Keeps the texts of all languages in one shared state and looks them up by the current language.
 * Nothing is loaded up front: an empty mLanguage marks the state as not set up, and the first
 * lookup or switch loads the texts. The language comes from the stored preference, or is English
 * without one. Later switches change the code and reuse the loaded texts.
 */
#include "data/localization/Localization.h"

#include <map>

#include "data/files/Preferences.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/StaticData.h"
#include "data/tables/SystemTables.h"
#include "engine/core/Runtime.h"

namespace ringside {
namespace {

constexpr char kPreferenceKey[] = "Language";

// mDictionary leads from language code to key to text.
struct LanguageState {
    std::map<std::string, std::map<std::string, std::string>> mDictionary;
    std::string mLanguage;
    Localization::TextProvider LoadFunc;
    Event<> OnLocalize;
};

LanguageState& State() {
    return Shared<LanguageState>();
}

}  // namespace

Event<>& LocalizationManager::OnLocalize() {
    return State().OnLocalize;
}

std::string Localization::Get(const std::string& key) {
    if (key.empty()) return key;
    return GetOneLanguageValue(key).value_or("");
}

// Listeners are called last, so the texts they fetch are already in the new language. An empty
// code changes no language but still notifies them.
void Localization::SwitchLanguage(const std::string& lan) {
    SetLanguage(lan);
    SetPrefsValue(State().mLanguage);
    LocalizationManager::OnLocalize()();
}

// Takes the code unchecked. An empty one clears mLanguage, so the next lookup loads the texts
// again.
void Localization::CheatSwitchLanguage(const std::string& lan, const std::function<void()>& rebootFunction) {
    if (State().mLanguage.empty()) LoadLanguageConfig();
    State().mLanguage = lan;
    SetPrefsValue(lan);
    if (rebootFunction) rebootFunction();
}

// The reference is to the shared state, so a later switch changes what it shows.
const std::string& Localization::language() {
    if (State().mLanguage.empty()) {
        const std::string stored = GetPrefsValue();
        SetLanguage(stored.empty() ? LanguageConst::English : stored);
        SetPrefsValue(State().mLanguage);
    }
    return State().mLanguage;
}

void Localization::SetLanguage(const std::string& lan) {
    if (lan.empty()) return;
    if (State().mLanguage.empty()) LoadLanguageConfig();
    State().mLanguage = lan;
}

// Every code other than "ch" counts as English.
Localization::LanguageType Localization::GetCurrentLangageType() {
    return language() == LanguageConst::ChineseSimplified ? LanguageType::ChineseSimplified : LanguageType::English;
}

// Loads nothing itself, so it takes effect at the next load and belongs before the first lookup.
void Localization::SetLoadFunc(TextProvider provider) {
    State().LoadFunc = std::move(provider);
}

void Localization::LoadLanguageConfig() {
    if (State().LoadFunc) {
        // The provider must not look up a text: mLanguage is still empty on the first load, so the
        // lookup would start the load again without end.
        State().LoadFunc(AddOneLanguageData);
    } else if (const auto* rows = StaticData::GetDataList<std_language_data, std::string>(ConfigType::std_language)) {
        for (const auto& row : *rows) {
            AddOneLanguageData(LanguageConst::ChineseSimplified, row->key, row->ch);
            AddOneLanguageData(LanguageConst::English, row->key, row->en);
        }
    }
}

// A repeated key overwrites its text, so another load updates the dictionary but removes nothing.
void Localization::AddOneLanguageData(const std::string& type, const std::string& key, const std::string& value) {
    if (!type.empty()) State().mDictionary[type][key] = value;
}

std::optional<std::string> Localization::GetOneLanguageValue(const std::string& key) {
    // language() may load the dictionary, so it has to run before the search, as it does here as
    // the argument.
    const auto texts = State().mDictionary.find(language());
    if (key.empty() || texts == State().mDictionary.end()) return "";
    const auto text = texts->second.find(key);
    if (text == texts->second.end()) return std::nullopt;
    return text->second;
}

std::string Localization::GetPrefsValue() {
    return Preferences::Instance().GetString(kPreferenceKey);
}

void Localization::SetPrefsValue(const std::string& value) {
    Preferences::Instance().SetString(kPreferenceKey, value);
}

}  // namespace ringside
