/*
 * Turns text from content into typed values. The type of the output argument picks the ParseField
 * overload; scalars go through ParseNumber, while vectors are split at blanks by SplitField and
 * sent back through ParseField one component at a time. Text that does not fit ends in
 * RejectField, which throws, so the lines after a check can rely on it.
 */
#include "engine/core/Fields.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace ringside {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

template <class Number>
void ParseNumber(std::string_view text, Number& value, std::string_view expected) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Both tests are needed: from_chars stops without an error at the first character it cannot
    // use, so "12px" would otherwise read as 12.
    if (result.ec != std::errc{} || result.ptr != end) RejectField(text, expected);
}

template <class Vector>
void ParseVector(std::string_view text, Vector& value) {
    const auto numbers = SplitField(text, kBlanks);
    const int count = static_cast<int>(numbers.size());
    // Blank text has count 0 and is refused here, which also keeps `i % count` below from dividing
    // by zero.
    if (count != 1 && count != Vector::length()) RejectField(text, fmt::format("{} numbers", Vector::length()));
    for (int i = 0; i < Vector::length(); ++i) ParseField(numbers[i % count], value[i]);
}

}  // namespace

std::vector<std::string_view> SplitField(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find_first_of(separators));
        if (const auto first = piece.find_first_not_of(kBlanks); first != std::string_view::npos) {
            pieces.push_back(piece.substr(first, piece.find_last_not_of(kBlanks) + 1 - first));
        }
        // The last piece has no separator after it, so the extra 1 is capped at what is left.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return pieces;
}

void RejectField(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

void ParseField(std::string_view text, bool& value) {
    if (text != "true" && text != "false") RejectField(text, "true or false");
    value = text == "true";
}

void ParseField(std::string_view text, int& value) {
    ParseNumber(text, value, "a whole number");
}

void ParseField(std::string_view text, float& value) {
    ParseNumber(text, value, "a number");
}

void ParseField(std::string_view text, std::string& value) {
    value = text;
}

void ParseField(std::string_view text, Vector2& value) {
    ParseVector(text, value);
}

void ParseField(std::string_view text, Vector3& value) {
    ParseVector(text, value);
}

void ParseField(std::string_view text, Vector4& value) {
    ParseVector(text, value);
}

void ParseField(std::string_view text, Color& value) {
    const auto color = Color::FromHex(text);
    if (!color) RejectField(text, "a colour like #RRGGBB");
    value = *color;
}

}  // namespace ringside
