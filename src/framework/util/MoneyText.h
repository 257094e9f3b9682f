#pragma once

#include "engine/core/BigInteger.h"
#include "engine/core/Namespaces.h"

#include <string>
#include <vector>

namespace ringside {

/// The names of thousands, millions and so on, in that order. Whoever loads their table fills Shared<MoneyUnits>().
struct MoneyUnits {
    struct Unit {
        /// The number of digits that the unit hides.
        int id = 0;
        std::string name;
    };
    std::vector<Unit> rows;
};

namespace ViewExtension {

/// An amount of hundredths as the player sees it: three digits, cut and never rounded, then the unit ("0.50",
/// "12.3K"). Beyond the last unit the exponent stands in for it ("1.23e96").
std::string ToTextStr(const BigInteger& big);
/// The first four characters of the number, without a trailing point.
std::string ToTextStr(float value);

/// Subtracts or multiplies the numbers as they are written, so that 0.3 less 0.1 is 0.2.
float LessFloat(float value, float LessValue);
float MultiplyFloat(float value, float LessValue);

}  // namespace ViewExtension
}  // namespace ringside

namespace ringside::GameFramework::Util {

/// The money text of the older shop: every digit below 10000, then one decimal and the unit.
std::string BigToString(const BigInteger& big);
/// BigToString of coe x 10^index.
std::string GetBigString(double coe, int index);
std::string GetBigString(int coe, int index);

}  // namespace ringside::GameFramework::Util
