/*
 * Searches, splits and replaces by std::regex patterns. An empty text or pattern is turned away
 * before the pattern is built; a malformed one throws std::regex_error. The pattern is compiled
 * anew on each call.
 */
#include "framework/util/StringTools.h"

#include <regex>

namespace ringside::Tools::StringTools {

std::optional<std::string> GetFirstMatch(const std::string& str, const std::string& regexStr) {
    const std::optional<Texts> matches = GetAllMatchs(str, regexStr);
    // A first match of zero length counts as none, even when later ones have text: "a*" on "baa"
    // gives nothing.
    if (!matches || matches->front().empty()) return std::nullopt;
    return matches->front();
}

std::optional<Texts> GetAllMatchs(const std::string& str, const std::string& regexStr) {
    if (str.empty() || regexStr.empty()) return std::nullopt;
    const std::regex pattern(regexStr);
    Texts matches;
    for (std::sregex_iterator match(str.begin(), str.end(), pattern), end; match != end; ++match) {
        matches.push_back(match->str());
    }
    if (matches.empty()) return std::nullopt;
    return matches;
}

std::optional<Texts> Split(const std::string& str, const std::string& splitStr) {
    if (str.empty() || splitStr.empty()) return std::nullopt;
    const std::regex pattern(splitStr);
    Texts pieces;
    auto rest = str.begin();
    for (std::sregex_iterator match(str.begin(), str.end(), pattern), end; match != end; ++match) {
        pieces.emplace_back(rest, (*match)[0].first);
        rest = (*match)[0].second;
    }
    // What follows the last match is a piece too, even when empty: "a,b," split at "," gives "a",
    // "b" and "".
    pieces.emplace_back(rest, str.end());
    return pieces;
}

std::optional<std::string> Replace(const std::string& str, const std::string& str1, const std::string& str2) {
    if (str.empty() || str1.empty()) return std::nullopt;
    // In `str2`, "$&" stands for the whole match and "$1" for its first group; a plain dollar is
    // written "$$".
    return std::regex_replace(str, std::regex(str1), str2);
}

}  // namespace ringside::Tools::StringTools
