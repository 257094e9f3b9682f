#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ringside {

/// Looks up every text that the player reads. The texts are written in assets/Language/.
class Localization {
public:
    struct LanguageConst {
        static constexpr char ChineseSimplified[] = "ch";
        static constexpr char English[] = "en";
    };
    enum class LanguageType { ChineseSimplified, English };

    using AddText = std::function<void(const std::string& type, const std::string& key, const std::string& value)>;
    using TextProvider = std::function<void(const AddText&)>;

    /// The key's text in the current language; empty when there is none.
    static std::string Get(const std::string& key);

    /// Sets the language, stores it as the preference and raises `LocalizationManager::OnLocalize`.
    static void SwitchLanguage(const std::string& lan);
    /// As `SwitchLanguage`, but calls the given function in place of the notification.
    static void CheatSwitchLanguage(const std::string& lan, const std::function<void()>& rebootFunction);

    static const std::string& language();
    /// Ignores an empty code.
    static void SetLanguage(const std::string& lan);
    static LanguageType GetCurrentLangageType();

    /// Replaces the table as the source of the texts.
    static void SetLoadFunc(TextProvider provider);
    static void LoadLanguageConfig();
    static void AddOneLanguageData(const std::string& type, const std::string& key, const std::string& value);
    /// Nothing when the current language lacks the key; empty when it has no texts at all.
    static std::optional<std::string> GetOneLanguageValue(const std::string& key);

    static std::string GetPrefsValue();
    static void SetPrefsValue(const std::string& value);
};

namespace LocationConst {
inline constexpr char SignDayTimes[] = "SignDayTimes";
}

namespace MutilanguageDefine {
inline constexpr char IDS_COMMON_118[] = "IDS_COMMON_118";
inline constexpr char IDS_COMMON_2000[] = "IDS_COMMON_2000";
inline constexpr char IDS_COMMON_2001[] = "IDS_COMMON_2001";
inline constexpr char IDS_COMMON_2002[] = "IDS_COMMON_2002";
inline constexpr char IDS_COMMON_2003[] = "IDS_COMMON_2003";
inline constexpr char IDS_COMMON_2004[] = "IDS_COMMON_2004";
inline constexpr char IDS_COMMON_2005[] = "IDS_COMMON_2005";
inline constexpr char IDS_COMMON_2006[] = "IDS_COMMON_2006";
inline constexpr char IDS_COMMON_2007[] = "IDS_COMMON_2007";
inline constexpr char IDS_COMMON_2008[] = "IDS_COMMON_2008";
inline constexpr char IDS_COMMON_3001[] = "IDS_COMMON_3001";
inline constexpr char IDS_COMMON_3002[] = "IDS_COMMON_3002";
inline constexpr char IDS_COMMON_3003[] = "IDS_COMMON_3003";
inline constexpr char IDS_COMMON_3004[] = "IDS_COMMON_3004";
inline constexpr char IDS_COMMON_3005[] = "IDS_COMMON_3005";
inline constexpr char IDS_COMMON_3006[] = "IDS_COMMON_3006";
inline constexpr char IDS_COMMON_3007[] = "IDS_COMMON_3007";
inline constexpr char IDS_COMMON_3008[] = "IDS_COMMON_3008";
}  // namespace MutilanguageDefine

}  // namespace ringside
