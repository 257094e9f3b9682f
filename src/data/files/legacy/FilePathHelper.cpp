/*
 * Cuts names out of path texts by searching for slashes and dots, without looking at the disk.
 */
#include "data/files/legacy/FilePathHelper.h"

namespace ringside::Tools {
namespace {

constexpr auto kNone = std::string_view::npos;

// A separator at the very end counts as no piece, so "a/b/" has no file name.
std::optional<std::string> After(std::string_view text, std::size_t separator) {
    if (separator == kNone || separator + 1 == text.size()) return std::nullopt;
    return std::string(text.substr(separator + 1));
}

}  // namespace

// Works on the file name alone, so a dot in a folder name does not count. Both "a.txt", which has
// no slash, and "a/.txt" give nothing.
std::optional<std::string> FilePathHelper::GetExName(std::string_view str) {
    const std::string name = GetFileName(str).value_or("");
    const auto dot = name.rfind('.');
    return dot == 0 ? std::nullopt : After(name, dot);
}

std::optional<std::string> FilePathHelper::GetFileName(std::string_view str) {
    return After(str, str.find_last_of("/\\"));
}

std::optional<std::string> FilePathHelper::GetPackName(std::string_view str) {
    const auto name = After(str, str.rfind('\\'));
    return name && name->find('.') == kNone ? name : std::nullopt;
}

std::optional<std::string> FilePathHelper::GetTableName(std::string_view str) {
    // In "a\b\c.d" the element "b" ends at a backslash, so the search moves on and returns "c".
    for (auto slash = str.find('\\'); slash != kNone; slash = str.find('\\', slash + 1)) {
        const auto end = str.find_first_of("\\.", slash + 1);
        if (end != kNone && str[end] == '.' && end > slash + 1)
            return std::string(str.substr(slash + 1, end - slash - 1));
    }
    return std::nullopt;
}

std::string FilePathHelper::RemoveExName(std::string_view str) {
    // Leading dots are skipped, so "..a.b" gives "a".
    const auto start = str.find_first_not_of('.');
    const auto dot = str.find('.', start);
    return std::string(dot == kNone ? str : str.substr(start, dot - start));
}

}  // namespace ringside::Tools
