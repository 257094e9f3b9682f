/*
 * Computes amounts of money as big integers in hundredths. Floating-point factors are first scaled
 * and cut to whole numbers by Truncated, so that the products themselves are exact, and the extra
 * scale is divided out last. The two Division overloads yield a ratio and a divided amount.
 */
#include "framework/util/Money.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ringside::GameFramework::Util {
namespace {

constexpr int kHundredths = 100;
constexpr int kThousandths = 1000;
constexpr double kLargestFloat = std::numeric_limits<float>::max();

/// A curve that outgrows single precision stays at its top.
BigInteger Truncated(double value) {
    // NaN and infinity have no integer form, so they are replaced before the conversion.
    if (std::isnan(value)) return 0;
    return BigInteger(std::isinf(value) ? std::copysign(kLargestFloat, value) : value);
}

float SinglePow(double base, double exponent) {
    const double power = std::pow(double{static_cast<float>(base)}, double{static_cast<float>(exponent)});
    // Clamping before the cast keeps the result finite. NaN passes through the clamp and becomes 0
    // in Truncated.
    return static_cast<float>(std::clamp(power, -kLargestFloat, kLargestFloat));
}

}  // namespace

BigInteger GetPowByString(std::string_view str, bool AutoBy100) {
    const BigInteger value = BigInteger::Parse(str).value_or(0);
    return AutoBy100 ? value * kHundredths : value;
}

BigInteger GetPowByString(std::string_view str, bool split, bool AutoBy100) {
    // Without a point, find gives npos and the whole text is kept. "12.75" is read as 12, which
    // AutoBy100 makes 1200.
    return GetPowByString(split ? str.substr(0, str.find('.')) : str, AutoBy100);
}

BigInteger GetPowByInteger(std::int64_t coe, int index) {
    return BigInteger::Pow(10, index) * coe * kHundredths;
}

BigInteger GetPowByDouble(double coe, int index) {
    // The coefficient is cut to hundredths before it is scaled up: 1.239 with index 3 gives 123 x
    // 1000, not 123,900.
    return BigInteger::Pow(10, index) * Truncated(coe * kHundredths);
}

BigInteger GetOpenNum(double coe, double index) {
    // The power is cut to a whole number first: 10^1.5 counts as 31, so a coefficient of 2 gives
    // 6200.
    return Truncated(SinglePow(10, index)) * Truncated(coe * kHundredths);
}

BigInteger GetBigNum(double coe, double coe1, int coe1Index) {
    const float growth = SinglePow(coe1, coe1Index - 1);
    // Both factors are in hundredths, so one 100 is divided out. For 10, 1.5 and level 3 the
    // growth is 2.25, and 1000 x 225 / 100 = 2250.
    return Truncated(coe * kHundredths) * Truncated(growth * kHundredths) / kHundredths;
}

BigInteger GetOutPut(double coe, double coe1, int coe1Index) {
    const float factor = static_cast<float>(coe1) * static_cast<float>(coe1Index);
    const BigInteger millionths = Truncated(coe * kThousandths) * Truncated(factor * kThousandths);
    // Dividing millionths by 10,000 leaves hundredths: 1.5 x 2 x 3 gives 1500 x 6000 = 9,000,000,
    // then 900.
    return millionths / (kThousandths * kThousandths / kHundredths);
}

BigInteger MulityWithFloat(const BigInteger& big, float coe) {
    return big * Truncated(std::nearbyint(coe * kHundredths)) / kHundredths;
}

float Division(const BigInteger& first, const BigInteger& second) {
    if (first.IsZero() || second.IsZero()) return 0;
    // The inverse is taken as a whole percentage: 1 of 4 gives 400, and 100 / 400 = 0.25. Above 1
    // it gets coarser: 300 / 200 gives 66 and so about 1.515.
    const BigInteger inversePercent = second * kHundredths / first;
    if (!inversePercent.IsZero()) return kHundredths / inversePercent.ToFloat();

    // The ratio is above 100, so six decimals are more than a float holds.
    constexpr int kMillionths = 1'000'000;
    const double ratio = (first * kMillionths / second).ToDouble() / kMillionths;
    return static_cast<float>(std::clamp(ratio, -kLargestFloat, kLargestFloat));
}

BigInteger Division(const BigInteger& coe, float num) {
    const BigInteger divisor = Truncated(num * kHundredths);
    return coe * kHundredths / (divisor.IsZero() ? 1 : divisor);
}

}  // namespace ringside::GameFramework::Util
