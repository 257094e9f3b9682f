/*
 * Handles paths, placeholders, separators, dotted versions, extensions, UTF-16 units and number
 * checks by plain scanning. The version check splits both texts with SplitStr and compares their
 * parts through GetValue, where a missing part is 0. String2Unicodes decodes one character at a
 * time, and String2Unicode packs its first two units.
 */
#include "framework/util/StringTools.h"

#include "engine/core/NumberText.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

// What needs a regular expression is in StringPatterns.cpp, which is slow to compile.
namespace ringside::Tools::StringTools {
namespace {

constexpr std::string_view kDigits = "0123456789";

// Counts braces around digits, repeats included: "{0} {0}" gives 2, while "{}" and "{a}" give 0.
std::size_t CountPlaceholders(std::string_view str) {
    std::size_t count = 0;
    for (std::size_t open = str.find('{'); open != str.npos; open = str.find('{', open + 1)) {
        const std::size_t close = str.find_first_not_of(kDigits, open + 1);
        if (close != str.npos && close > open + 1 && str[close] == '}') ++count;
    }
    return count;
}

/// Takes the first character off a UTF-8 text.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int marker = std::countl_one(lead);
    // The leading one bits of the first byte tell the length. At least one byte is taken, so a
    // caller's loop always advances, and never more than the text still has. The text must not be
    // empty.
    const std::size_t length = std::clamp<std::size_t>(marker, 1, std::min<std::size_t>(text.size(), 4));
    // Three leading ones leave the mask 0x7F >> 3 = 0x0F, and each following byte adds six bits.
    char32_t code = lead & (0x7Fu >> marker);
    for (const char next : text.substr(1, length - 1)) code = code << 6 | (next & 0x3F);
    text.remove_prefix(length);
    return code;
}

}  // namespace

std::string ChangePathFormat(std::string path) {
    std::ranges::replace(path, '\\', '/');
    return path;
}

std::string Format(std::string str, const Texts& args) {
    // This is a count, not the highest number: "{1}" alone gives 1, so only "{0}" is looked for
    // and "{1}" stays.
    const std::size_t count = std::min(CountPlaceholders(str), args.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::string placeholder = "{" + std::to_string(i) + "}";
        // The search resumes behind the inserted text, so an argument that contains its own
        // placeholder cannot loop forever.
        for (auto at = str.find(placeholder); at != str.npos; at = str.find(placeholder, at + args[i].size())) {
            str.replace(at, placeholder.size(), args[i]);
        }
    }
    return str;
}

std::optional<Texts> SplitStr(std::string_view str, char separator) {
    if (str.empty()) return std::nullopt;
    // Starting with one piece makes n separators give n + 1 pieces: "a..b" at '.' is "a", "" and
    // "b".
    Texts pieces(1);
    for (const char character : str) {
        if (character == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

std::string RemoveReturn(std::string str) {
    std::erase_if(str, [](char character) { return character == '\r' || character == '\n'; });
    return str;
}

bool isNeedUpdata(std::string_view wwwVer, std::string_view localVer) {
    if (localVer.empty()) return true;
    const Texts remote = SplitStr(wwwVer, '.').value_or(Texts{});
    // `localVer` is not empty here, so there is a value to take. An empty `wwwVer` counts as all
    // zeros.
    const Texts local = *SplitStr(localVer, '.');
    for (std::size_t i = 0; i < std::max(remote.size(), local.size()); ++i) {
        // The first differing part decides, as a number: 1.10 is newer than 1.9, and 1.2 equals
        // 1.2.0.
        if (GetValue(local, i) != GetValue(remote, i)) return GetValue(local, i) < GetValue(remote, i);
    }
    return false;
}

int GetValue(const Texts& strs, std::size_t ind) {
    if (ind >= strs.size()) return 0;
    if (const auto value = ParseInt(strs[ind])) return *value;
    throw std::invalid_argument("'" + strs[ind] + "' is not an integer.");
}

std::optional<std::string> GetExName(std::string_view str) {
    const std::size_t point = str.rfind('.');
    if (point == str.npos || point + 1 == str.size()) return std::nullopt;
    return std::string(str.substr(point + 1));
}

std::string RemoveExName(std::string_view str) {
    const std::size_t point = str.rfind('.');
    // A text whose only point comes first stays whole, and so does one without a point, as npos
    // then takes everything.
    return std::string(point == 0 ? str : str.substr(0, point));
}

int String2Unicode(std::string_view str) {
    std::vector<int> units = String2Unicodes(str);
    // Pads with 0 or cuts to two units, so both reads below exist: "AB" gives 0x00420041.
    units.resize(2);
    return units[0] | units[1] << 16;
}

std::vector<int> String2Unicodes(std::string_view str) {
    constexpr int kFirstPair = 0x10000, kHighSurrogate = 0xD800, kLowSurrogate = 0xDC00, kSurrogates = 0x400;
    std::vector<int> units;
    while (!str.empty()) {
        const auto code = static_cast<int>(TakeCodePoint(str));
        if (code < kFirstPair) {
            units.push_back(code);
        } else {
            // For U+1F600 the difference is 0xF600, which is 0x3D times 0x400 and 0x200 over: the
            // pair 0xD83D, 0xDE00.
            units.push_back(kHighSurrogate + (code - kFirstPair) / kSurrogates);
            units.push_back(kLowSurrogate + (code - kFirstPair) % kSurrogates);
        }
    }
    return units;
}

bool IsNumber(std::string_view expression) {
    if (expression.starts_with('-')) expression.remove_prefix(1);
    const std::size_t point = expression.find_first_not_of(kDigits);
    if (expression.empty() || point == 0) return false;
    if (point == expression.npos) return true;
    // Digits after the point may be missing, so "5." passes; ".5" has already failed above, and
    // "1.2.3" fails here.
    return expression[point] == '.' && expression.find_first_not_of(kDigits, point + 1) == expression.npos;
}

}  // namespace ringside::Tools::StringTools
