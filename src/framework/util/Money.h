#pragma once

#include "engine/core/BigInteger.h"
#include "engine/core/Namespaces.h"

#include <cstdint>
#include <string_view>

// Money, energy and experience are big integers that count hundredths of the unit that the player sees.
// Conversions from floating point truncate towards zero unless they say otherwise, and none of them fails.
namespace ringside::GameFramework::Util {

/// The whole number in `str`, times 100 when `AutoBy100` (table values; saved values are hundredths already).
/// Any other text gives 0.
BigInteger GetPowByString(std::string_view str, bool AutoBy100);
/// The same, but with `split` a fraction is dropped instead of spoiling the text.
BigInteger GetPowByString(std::string_view str, bool split, bool AutoBy100);

/// The hundredths of coe x 10^index.
BigInteger GetPowByInteger(std::int64_t coe, int index);
BigInteger GetPowByDouble(double coe, int index);
BigInteger GetOpenNum(double coe, double index);

/// A geometric cost curve: the hundredths of coe x coe1^(coe1Index - 1).
BigInteger GetBigNum(double coe, double coe1, int coe1Index);
/// A linear output curve: the hundredths of coe x coe1 x coe1Index.
BigInteger GetOutPut(double coe, double coe1, int coe1Index);

/// `big` times a factor that is rounded to two decimals, halves to even.
BigInteger MulityWithFloat(const BigInteger& big, float coe);

/// Roughly first / second, and within 1% for a part of a whole; 0 when either is 0.
float Division(const BigInteger& first, const BigInteger& second);
/// `coe` divided by a number that is cut to two decimals; one nearer to 0 than 0.01 counts as 0.01.
BigInteger Division(const BigInteger& coe, float num);

}  // namespace ringside::GameFramework::Util
