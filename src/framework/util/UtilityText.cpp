/*
 * Builds qualified type names, cuts text into lines and makes field names readable. SplitToLines
 * calls ReadLine until it gives none; the position that ReadLine advances is all that links the
 * calls.
 */
#include "framework/util/UtilityText.h"

#include "engine/core/NumberText.h"
#include "engine/core/TypeName.h"

#include <algorithm>

namespace ringside::GameFramework::Utility::Text {

std::string GetFullName(const std::type_info& type, std::string_view name) {
    return name.empty() ? FullTypeName(type) : FullTypeName(type).append(".").append(name);
}

std::optional<std::string> ReadLine(std::string_view text, std::size_t& position) {
    if (position >= text.size()) return std::nullopt;
    const std::size_t end = std::min(text.find_first_of("\r\n", position), text.size());
    std::string line(text.substr(position, end - position));
    // "\r\n" counts as one line end. The outer min holds the position at the end when the last
    // line has none. "a\n\nb\n" gives "a", "" and "b", with no empty line after the final break.
    position = std::min(end + (text.substr(end).starts_with("\r\n") ? 2 : 1), text.size());
    return line;
}

std::vector<std::string> SplitToLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t position = 0;
    while (const auto line = ReadLine(text, position)) lines.push_back(*line);
    return lines;
}

std::string FieldNameForDisplay(std::string_view fieldName) {
    if (fieldName.starts_with("m_")) fieldName.remove_prefix(2);
    const auto isLower = [&](std::size_t i) {
        return i < fieldName.size() && fieldName[i] >= 'a' && fieldName[i] <= 'z';
    };
    std::string words;
    for (std::size_t i = 0; i < fieldName.size(); ++i) {
        const bool isCapital = fieldName[i] >= 'A' && fieldName[i] <= 'Z';
        // A capital next to a lower-case letter starts a word, so a run of capitals stays
        // together: "HTTPServer" becomes "HTTP Server".
        if (isCapital && i > 0 && (isLower(i - 1) || isLower(i + 1))) words += ' ';
        words += fieldName[i];
    }
    return std::string(Trimmed(words));
}

}  // namespace ringside::GameFramework::Utility::Text
