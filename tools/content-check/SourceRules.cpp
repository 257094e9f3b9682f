#include <fmt/core.h>
#include <cctype>
#include <filesystem>
#include <fstream>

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

void CheckLine(Report& report, const std::string& place, const std::string& line) {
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

}  // namespace

void CheckSources(Report& report, const std::string& sourceFolder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceFolder)) {
        // The constants declared there count where they are used.
        if (!entry.is_regular_file() || entry.path().filename() == "Localization.h") continue;
        std::ifstream file(entry.path());
        int number = 0;
        for (std::string line; std::getline(file, line);)
            CheckLine(report, fmt::format("{}:{}", entry.path().string(), ++number), line);
    }
}

}  // namespace ringside
