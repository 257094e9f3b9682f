#include <fmt/core.h>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>

#include "Checks.h"

namespace ringside {
namespace {

/// What stands before a language key in the code, and how much of that is the key's own beginning.
struct KeyMarker {
    std::string_view before;
    std::string_view keyStart;
};

constexpr KeyMarker kMarkers[] = {
    {"\"", "IDS_"}, {"Localization::Get(\"", ""}, {"MutilanguageDefine::", ""}, {"LocationConst::", ""}};

/// ResPathDefine names these, but nothing loads them.
constexpr std::string_view kUnusedPaths[] = {"Prefabs/UI/Guide/GuideMark", "Prefabs/UI/Match/WindWords",
                                             "Prefabs/Entity/BusinessMan_skin", "Prefabs/Entity/Track",
                                             "Prefabs/Effect/dianjiao1_1"};

void CheckKeys(Report& report, const std::string& place, const std::string& line) {
    for (const auto& [before, keyStart] : kMarkers) {
        const std::string marker = fmt::format("{}{}", before, keyStart);
        for (auto at = line.find(marker); at != line.npos; at = line.find(marker, at + 1)) {
            std::string key;
            for (auto i = at + before.size(); std::isalnum(static_cast<unsigned char>(line[i])) || line[i] == '_'; ++i)
                key += line[i];
            // A key that ends in "_" is completed while the game runs.
            if (!key.empty() && !key.ends_with('_')) report.ExpectText(place, key);
        }
    }
}

void CheckTemplatePaths(Report& report, const std::string& place, const std::string& line) {
    constexpr std::string_view kMarker = "\"Prefabs/";
    for (auto at = line.find(kMarker); at != line.npos; at = line.find(kMarker, at + 1)) {
        const std::string path = line.substr(at + 1, line.find('"', at + 1) - at - 1);
        // A folder or a pattern is completed while the game runs.
        if (path.ends_with('/') || path.find('{') != path.npos) continue;
        if (std::ranges::count(kUnusedPaths, path) == 0) report.ExpectTemplate(place, path);
    }
}

void CheckSprites(Report& report, const std::string& place, const std::string& line) {
    static const std::regex kSprite{R"re(Sprite\("([\w/]+)", "(\w+)"\))re"};
    if (std::smatch match; line.find("Sprite(") != line.npos && std::regex_search(line, match, kSprite))
        report.ExpectSprite(place, match.str(1) + "/" + match.str(2));
}

}  // namespace

void CheckSources(Report& report, const std::string& sourceFolder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceFolder)) {
        // The constants declared there count where they are used.
        if (!entry.is_regular_file() || entry.path().filename() == "Localization.h") continue;
        std::ifstream file(entry.path());
        int number = 0;
        for (std::string line; std::getline(file, line);) {
            const std::string place = fmt::format("{}:{}", entry.path().string(), ++number);
            CheckKeys(report, place, line);
            CheckTemplatePaths(report, place, line);
            CheckSprites(report, place, line);
        }
    }
}

}  // namespace ringside
