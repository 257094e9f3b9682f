/*
 * Writes amounts in hundredths as short text with a unit from the shared MoneyUnits table.
 * ToTextStr shows at most four characters before the unit and picks the row by its position, while
 * BigToString shows one decimal and picks the row by its id. Digits are cut off, not rounded, and
 * a minus sign is set aside first so that it does not count as a digit.
 */
#include "framework/util/MoneyText.h"

#include "engine/core/NumberText.h"
#include "engine/core/Runtime.h"
#include "framework/util/Money.h"

namespace ringside {
namespace {

constexpr std::size_t kDecimals = 2;
constexpr std::size_t kGroupDigits = 3;
constexpr std::size_t kShownCharacters = 4;

std::string Shortened(std::string number) {
    if (number.size() > kShownCharacters) number.resize(kShownCharacters);
    // Cutting "123.45" to four characters leaves "123.", which should not end in a point.
    if (number.ends_with('.')) number.pop_back();
    return number;
}

std::string UnitName(std::size_t hiddenGroups) {
    if (hiddenGroups == 0) return "";
    const auto& units = Shared<MoneyUnits>().rows;
    // Beyond the table the power of ten is written out: five hidden groups give "e15".
    return hiddenGroups <= units.size() ? units[hiddenGroups - 1].name
                                        : fmt::format("e{}", hiddenGroups * kGroupDigits);
}

/// Operands of seven digits give a result that fifteen digits hold, so the text sheds the binary error.
float NearestFloat(double decimal) {
    return ParseFloat(GeneralText(decimal)).value_or(static_cast<float>(decimal));
}

}  // namespace

std::string ViewExtension::ToTextStr(const BigInteger& big) {
    if (big.IsZero()) return "0";
    if (big < 0) return "-" + ToTextStr(-big);

    // Padding to three digits gives small amounts a leading zero: 5 becomes "005" and then "0.05".
    std::string digits = fmt::format("{:0>{}}", big.ToString(), kDecimals + 1);
    const std::size_t wholeDigits = digits.size() - kDecimals;
    // The `- 1` keeps three whole digits without a unit. 1234567 has five, so one group is hidden,
    // the point goes after "12", and "12.3" with the first unit results.
    const std::size_t hiddenGroups = (wholeDigits - 1) / kGroupDigits;
    digits.insert(wholeDigits - hiddenGroups * kGroupDigits, 1, '.');
    return Shortened(digits) + UnitName(hiddenGroups);
}

std::string ViewExtension::ToTextStr(float value) {
    return Shortened(GeneralText(value));
}

float ViewExtension::LessFloat(float value, float LessValue) {
    return NearestFloat(DecimalValue(value) - DecimalValue(LessValue));
}

float ViewExtension::MultiplyFloat(float value, float LessValue) {
    return NearestFloat(DecimalValue(value) * DecimalValue(LessValue));
}

}  // namespace ringside

namespace ringside::GameFramework::Util {

std::string BigToString(const BigInteger& big) {
    constexpr std::size_t kLongestInFull = 6;
    if (big < 0) return "-" + BigToString(-big);

    std::string digits = big.ToString();
    if (digits.size() < kDecimals) return digits;
    // Up to six digits are shown with both decimals: 123456 becomes "1234.56".
    if (digits.size() <= kLongestInFull) return digits.insert(digits.size() - kDecimals, 1, '.');

    digits.resize(digits.size() - kDecimals);
    for (const MoneyUnits::Unit& unit : Shared<MoneyUnits>().rows) {
        // The id counts the whole digits that the unit stands for. With "12345" and an id of 3,
        // two digits are shown, which gives "12.3" and the name.
        const int shown = static_cast<int>(digits.size()) - unit.id;
        if (shown >= 1 && shown <= static_cast<int>(kGroupDigits)) {
            return digits.substr(0, shown) + "." + digits.substr(shown, 1) + unit.name;
        }
    }
    // When no row leaves one to three digits, the whole number is written out without a unit.
    return digits;
}

std::string GetBigString(double coe, int index) {
    // With 1.5 and index 3 the amount is 150000 hundredths, shown as "1500.00".
    return BigToString(GetPowByDouble(coe, index));
}

std::string GetBigString(int coe, int index) {
    return BigToString(GetPowByInteger(coe, index));
}

}  // namespace ringside::GameFramework::Util
