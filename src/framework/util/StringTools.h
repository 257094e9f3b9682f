#pragma once

#include "engine/core/Namespaces.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text operations, most of them on regular expressions. Patterns cannot look behind.
namespace ringside::Tools::StringTools {

using Texts = std::vector<std::string>;

/// The path with forward slashes.
std::string ChangePathFormat(std::string path);

/// The first match or all matches; none when an argument is empty or nothing matches.
std::optional<std::string> GetFirstMatch(const std::string& str, const std::string& regexStr);
std::optional<Texts> GetAllMatchs(const std::string& str, const std::string& regexStr);
inline constexpr auto& GetAllMatchs2 = GetAllMatchs;

/// Fills "{0}", "{1}" and so on, but only as many numbers as the text has placeholders.
std::string Format(std::string str, const Texts& args);

/// Splits at a pattern or at a character; none when an argument is empty.
std::optional<Texts> Split(const std::string& str, const std::string& splitStr);
inline constexpr auto& Split2 = Split;
std::optional<Texts> SplitStr(std::string_view str, char separator);

/// Replaces every match of the pattern `str1` by `str2`; none when the text or the pattern is empty.
std::optional<std::string> Replace(const std::string& str, const std::string& str1, const std::string& str2);
std::string RemoveReturn(std::string str);

/// Whether the dotted version `wwwVer` is newer than `localVer`, or there is no local one.
bool isNeedUpdata(std::string_view wwwVer, std::string_view localVer);
/// strs[ind] as an integer, 0 beyond the end. Throws std::invalid_argument when it is no integer.
int GetValue(const Texts& strs, std::size_t ind);

/// The text after the last point, and the text before it.
std::optional<std::string> GetExName(std::string_view str);
std::string RemoveExName(std::string_view str);

/// The UTF-16 code units of a UTF-8 text: packed into one number, lowest first (two fit), or one by one.
int String2Unicode(std::string_view str);
std::vector<int> String2Unicodes(std::string_view str);

/// An optional minus, digits, and optionally a point with more digits.
bool IsNumber(std::string_view expression);

}  // namespace ringside::Tools::StringTools
