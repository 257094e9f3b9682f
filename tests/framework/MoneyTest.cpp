/*
 * Fixes how money is written, read from tables and calculated, with exact numbers for each
 * rounding rule. Amounts are whole hundredths, so 100 is one unit of money, and most results are
 * cut rather than rounded. The fixture fills the table of unit letters that the texts rely on.
 */
#include "framework/util/Util.h"
#include "support/EngineTest.h"

#include <cmath>

namespace ringside {
namespace {

class MoneyTest : public EngineTest {
protected:
    // Each row gives a power of ten and its letter, counted in whole units and not in hundredths.
    MoneyTest() { Shared<MoneyUnits>().rows = {{3, "K"}, {6, "M"}, {9, "B"}}; }

    using Texts = std::vector<std::pair<BigInteger, std::string>>;
};

// Digits are cut, never rounded up: 9999 is 99.99 and shows as 99.9. 100000 is 1000 units, hence
// 1.00K. Beyond the last letter an exponent takes over: 10^15 is 10^13 units, 10.0e12.
TEST_F(MoneyTest, TextIsCutToThreeDigitsAndAUnit) {
    const Texts cases{{0, "0"},
                      {1, "0.01"},
                      {50, "0.50"},
                      {999, "9.99"},
                      {1000, "10.0"},
                      {9999, "99.9"},
                      {12345, "123"},
                      {99999, "999"},
                      {100000, "1.00K"},
                      {1234567, "12.3K"},
                      {12345678, "123K"},
                      {123456789, "1.23M"},
                      {99999999999, "999M"},
                      {-150, "-1.50"},
                      {BigInteger::Pow(10, 15), "10.0e12"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(ViewExtension::ToTextStr(amount), text);
}

// Below the first unit both decimals stay, and with one only a single decimal does. 10^14 is 10^12
// units, past the table, and is written out whole again.
TEST_F(MoneyTest, OlderTextKeepsSmallAmountsInFull) {
    const Texts cases{{5, "5"},           {12, ".12"},         {123456, "1234.56"},
                      {1234567, "12.3K"}, {123456789, "1.2M"}, {BigInteger::Pow(10, 14), "1000000000000"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(Util::BigToString(amount), text);
}

TEST_F(MoneyTest, FloatsAreShownAndCombinedAsWritten) {
    EXPECT_EQ(ViewExtension::ToTextStr(12.345f), "12.3");
    EXPECT_EQ(ViewExtension::ToTextStr(100.5f), "100");
    EXPECT_EQ(ViewExtension::ToTextStr(0.125f), "0.12");
    // Compared without tolerance, so the results must be the very floats that 0.2 and 3.3 stand
    // for.
    EXPECT_EQ(ViewExtension::LessFloat(0.3f, 0.1f), 0.2f);
    EXPECT_EQ(ViewExtension::MultiplyFloat(1.1f, 3), 3.3f);
}

TEST_F(MoneyTest, TableTextsAreWholeUnits) {
    // The flag turns units into hundredths, 1500 * 100. A fraction is accepted only with the
    // second flag and is then cut, 12.9 to 12; otherwise such a text counts as 0.
    EXPECT_EQ(Util::GetPowByString(" 1500", true), 150000);
    EXPECT_EQ(Util::GetPowByString("1500", false), 1500);
    EXPECT_EQ(Util::GetPowByString("12.9", true, true), 1200);
    for (const char* text : {"12.9", "", "1e9"}) EXPECT_EQ(Util::GetPowByString(text, true), 0) << text;
}

// The factor is first brought to two decimals with halves going to even: 0.125 becomes 0.12 and
// 0.375 becomes 0.38. The product is then cut towards zero, so 499.5 gives 499 and -499.5 gives
// -499. The last row has a product beyond 32 bits.
TEST_F(MoneyTest, FactorsCountToTwoDecimalsInSinglePrecision) {
    const struct {
        int amount;
        float factor;
        std::int64_t product;
    } cases[] = {{1000, 1.5f, 1500}, {999, 0.5f, 499},   {100, 0.004f, 0}, {100, 0.125f, 12},
                 {100, 0.375f, 38},  {-999, 0.5f, -499}, {100, 0.015f, 2}, {100, 33554432.0f, 3355443200}};
    for (const auto& c : cases) EXPECT_EQ(Util::MulityWithFloat(c.amount, c.factor), c.product) << c.factor;
}

TEST_F(MoneyTest, CurvesTruncateAtEachStep) {
    EXPECT_EQ(Util::GetPowByInteger(5, 3), 500000);
    EXPECT_EQ(Util::GetPowByDouble(1.239, 2), 12300);
    // 99999997952 is the float nearest to 10^11, so the power passes through single precision.
    EXPECT_EQ(Util::GetOpenNum(1, 11), BigInteger(99999997952) * 100);
    // The first level has no growth yet, 10 units; the second has one step of it, 10 * 1.15 =
    // 11.5.
    EXPECT_EQ(Util::GetBigNum(10, 1.1, 1), 1000);
    EXPECT_EQ(Util::GetBigNum(10, 1.15, 2), 1150);
    EXPECT_EQ(Util::GetOutPut(2.5, 1.5, 3), 1125);
    EXPECT_GT(Util::GetBigNum(10, 2, 500), BigInteger::Pow(10, 38));
}

TEST_F(MoneyTest, RatiosHoldAtAnySize) {
    // Takes both numbers as BigInteger, so that plain integers reach the overload for two big
    // amounts.
    const auto ratio = [](const BigInteger& first, const BigInteger& second) { return Util::Division(first, second); };
    EXPECT_EQ(ratio(1, 4), 0.25f);
    // Worked out by way of whole hundredths of the inverse: 2 * 100 / 3 is cut to 66, and 100 / 66
    // is a little over 1.5.
    EXPECT_EQ(ratio(3, 2), 100.0f / 66);
    EXPECT_EQ(ratio(3, 0), 0);
    EXPECT_FLOAT_EQ(ratio(1, 1'000'000), 1e-6f);
    EXPECT_FLOAT_EQ(ratio(501, 2), 250.5f);
    EXPECT_TRUE(std::isfinite(ratio(BigInteger::Pow(10, 400), 1)));
    // The divisor is cut to two decimals, 1000 / 0.33 = 3030, and is never taken below 0.01, so 7
    // / 0.001 gives 700.
    EXPECT_EQ(Util::Division(1000, 0.339f), 3030);
    EXPECT_EQ(Util::Division(7, 0.001f), 700);
}

}  // namespace
}  // namespace ringside
