/*
 * Checks the tables behind the game's general systems: sounds, modules, number units, settings,
 * language texts and guides. CheckSystemTables takes each table by itself, while CheckGuides also
 * follows references from guides to modules and to earlier guides. It collects the modules that
 * guides open as it walks the rows, and compares them with the required ones at the end.
 */
#include <algorithm>

#include "Checks.h"
#include "TableCheck.h"
#include "data/ConstPath.h"
#include "data/tables/GuideTables.h"
#include "data/tables/StaticData.h"
#include "engine/core/NumberText.h"

namespace ringside {
namespace {

constexpr int kLastModule = 22;
constexpr int kLoopHintModule = 10;
constexpr int kMusicPlayType = 4;
constexpr int kFirstEffect = 2001;

template <class T>
std::shared_ptr<const T> Registered(ConfigType type) {
    // The cast brings back the table's own type, from which ForEachRow deduces the row type.
    return std::dynamic_pointer_cast<T>(StaticData::GetConfigData(type));
}

/// The "{0}" and the like of a text.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    // Each entry runs from the brace up to, but not including, the closing one: "{0} of {1}" gives
    // "{0" and "{1". As a set it ignores order and repeats, so a translation may move or repeat a
    // placeholder.
    for (auto at = text.find('{'); at != text.npos; at = text.find('{', at + 1))
        found.insert(text.substr(at, text.find('}', at) - at));
    return found;
}

void CheckSounds(Report& report) {
    const std::shared_ptr<const std_audio> sounds =
        StaticDataLoader::ResourcesLoadData<std_audio>("JsonConfig/std_audio", true);
    for (const auto& [first, last] : {std::pair{1001, 1005}, {2001, 2010}, {3001, 3014}})
        ExpectIds(report, sounds, first, last);
    ForEachRow(report, sounds, [&](const auto& row, const Rules& rules) {
        // The border is 2001, so the ids from 3001 on count as effects too.
        rules.Expect(row.Ptype == (row.Id < kFirstEffect ? kMusicPlayType : 1),
                     "Ptype is 4 for music and 1 for effects");
        rules.Expect(row.Atype == 1 && row.Vol == 1 && row.EndTime == 0, "Atype and Vol are 1, EndTime is 0");
        report.ExpectSound(rules.Place(), row.ResPath);
    });
}

}  // namespace

void CheckSystemTables(Report& report) {
    const GameTables& tables = Tables();
    CheckSounds(report);
    ExpectIds(report, tables.moduleConfig, 0, kLastModule);

    int digits = 0;
    ForEachRow(report, tables.largeNumConfig, [&](const auto& row, const Rules& rules) {
        // The sum grows by 3 on each row, whether the rule holds or not: 3, 6, 9. One wrong id is
        // therefore reported once and does not shift the rows after it. Rules::Amount relies on
        // these ids when it reads the last one as the number of digits covered.
        rules.Expect(row.id == (digits += 3), "row n must have the id 3n");
    });

    const auto offlineTime = tables.systemConfig->GetData(SystemConst::offlineTime);
    // The row is tested before its value is read, so a missing setting becomes a reported problem.
    RulesFor(report, tables.systemConfig)
        .Expect(offlineTime && ParseInt(offlineTime->value), "needs offlineTime, in whole seconds");

    ForEachRow(report, Registered<std_language>(ConfigType::std_language), [](const auto& row, const Rules& rules) {
        rules.Expect(Placeholders(row.en) == Placeholders(row.ch), "both languages need the same placeholders");
    });
}

void CheckGuides(Report& report) {
    constexpr int kDialog = 0;
    constexpr int kCameraMove = 1;
    constexpr int kOpensAfterGuides = 0;
    const auto guides = LoadTable<std_SysGuideConfig>("std_SysGuideConfig");

    std::set<int> opened;
    ForEachRow(report, guides, [&](const auto& row, const Rules& rules) {
        rules.Expect(row.GuideCount == 1, "GuideCount must be 1");
        rules.Expect(!row.OpenArgs.empty(), "OpenArgs says what opens the guide");
        rules.Expect(row.GuideType != kCameraMove || !row.GuideArgs2.empty(), "a camera move needs a height");
        if (row.GuideType == kDialog) report.ExpectText(rules.Place(), row.GuideArgs1);
        for (const int module : row.OpenFunId) {
            rules.Refers(Tables().moduleConfig, module);
            opened.insert(module);
        }
        // This leaves the check of this row only; the walk goes on with the next guide.
        if (row.OpenType != kOpensAfterGuides) return;
        for (const auto& before : row.OpenArgs) {
            // "-1" names no guide and is skipped. A text that is not a number is looked up as row
            // 0.
            if (before != "-1") rules.Refers(guides, ParseInt(before).value_or(0));
        }
    });

    const Rules table = RulesFor(report, guides);
    // These rules need the whole set, so they must come after the walk over all guides.
    table.Expect(!opened.contains(kLoopHintModule), "module 10 belongs to the first room");
    for (const int module : {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 17, 19})
        table.Expect(opened.contains(module), fmt::format("no row opens module {}", module));

    ForEachRow(report, LoadTable<std_guideConfig>("std_guideConfig"),
               [](const auto& row, const Rules& rules) { rules.SavedText(row.UIStr + row.tag); });
}

}  // namespace ringside
