/*
 * Formats and parses numbers with fmt and from_chars, which ignore the locale. Float and double
 * are formatted by the same code, as doubles, and differ only in their count of significant
 * digits. Fixed works on a string of decimal digits and reads its exponent back through ParseInt,
 * so formatting depends on the parsing half.
 */
#include "engine/core/NumberText.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ringside {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

std::string General(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Catches -0 as well, which would otherwise print with its sign.
    if (value == 0) return "0";
    return fmt::format("{:.{}G}", value, digits);
}

void Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, 1, '1');
}

// Take 1.005 to 2 decimals: the digits are 1005 and zeros with wholeDigits 1, so 3 are kept, the
// next one is 5, and 100 is raised to 101, giving "1.01".
std::string Fixed(double value, int significant, int decimals) {
    if (!std::isfinite(value)) return General(value, significant);

    // Rounding the decimal digits, not the binary value, keeps 1.005 from reading as 1.00499...
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significant - 1);
    const std::size_t exponentAt = scientific.find('e');
    const int wholeDigits = *ParseInt(scientific.substr(exponentAt + 1)) + 1;
    std::string digits = scientific.substr(0, exponentAt).erase(1, 1);
    // Zeros in front make sure that a digit stands before the point: 0.05 has wholeDigits -1 and
    // becomes 005 and zeros.
    if (wholeDigits < 1) digits.insert(0, 1 - wholeDigits, '0');

    const std::size_t kept = std::max(wholeDigits, 1) + decimals;
    const bool roundUp = kept < digits.size() && digits[kept] >= '5';
    digits.resize(kept, '0');
    if (roundUp) Increment(digits);

    // -0.001 to 2 decimals keeps only zeros and so loses its sign.
    const bool negative = value < 0 && digits.find_first_not_of('0') != std::string::npos;
    // Counted from the end, since Increment may have added a digit: 9.96 to 1 decimal goes from 99
    // to 100 and reads "10.0".
    if (decimals > 0) digits.insert(digits.size() - decimals, 1, '.');
    return negative ? "-" + digits : digits;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes a minus but no plus; "+-5" keeps its plus and so fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::string GeneralText(float value) {
    return General(value, kFloatDigits);
}

std::string GeneralText(double value) {
    return General(value, kDoubleDigits);
}

std::string FixedText(float value, int decimals) {
    return Fixed(value, kFloatDigits, decimals);
}

std::string FixedText(double value, int decimals) {
    return Fixed(value, kDoubleDigits, decimals);
}

double DecimalValue(float value) {
    return ParseDouble(GeneralText(value)).value_or(value);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

}  // namespace ringside
