/*
 * Pins down how numbers are read, converted and written as text, mostly at the edges of their
 * types. Parsing answers nullopt for bad text, while impossible arithmetic and a too large ToInt
 * throw; conversions to floating point give infinity instead.
 */
#include "engine/core/BigInteger.h"
#include "engine/core/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ringside {
namespace {

TEST(BigInteger, ReadsOnlyPlainDecimalIntegers) {
    EXPECT_EQ(BigInteger::Parse(" -0012\n"), BigInteger(-12));
    EXPECT_EQ(BigInteger::Parse("+1000000000000000000000"), BigInteger::Pow(10, 21));
    for (const char* text : {"", "-", "1 2", "1e9", "0.5", "0x10", "+-1", "1,000"}) {
        EXPECT_EQ(BigInteger::Parse(text), std::nullopt) << text;
    }
    EXPECT_EQ(fmt::format("{}", 1 - BigInteger::Pow(10, 21)), "-999999999999999999999");
}

TEST(BigInteger, TruncatesTowardsZeroAndRefusesWhatHasNoAnswer) {
    EXPECT_EQ(BigInteger(-7) / 2, -3);
    EXPECT_EQ(BigInteger(-2.9), -2);
    EXPECT_THROW(BigInteger(1) / 0, std::domain_error);
    EXPECT_THROW(BigInteger(std::nan("")), std::domain_error);
    EXPECT_THROW(BigInteger::Pow(2, 31).ToInt(), std::overflow_error);
    // The largest float is about 3.4e38 and the largest double about 1.8e308, so both powers lie
    // beyond their type.
    EXPECT_TRUE(std::isinf(BigInteger::Pow(10, 39).ToFloat()));
    EXPECT_TRUE(std::isinf(BigInteger::Pow(10, 400).ToDouble()));
}

TEST(NumberText, GeneralTextKeepsSevenOrFifteenDigits) {
    EXPECT_EQ(GeneralText(0.1f), "0.1");
    EXPECT_EQ(GeneralText(1.0f / 3), "0.3333333");
    EXPECT_EQ(GeneralText(1000000.0f), "1000000");
    // Eight digits are one too many for a float, so the text is rounded to seven and takes an
    // exponent.
    EXPECT_EQ(GeneralText(12345678.0f), "1.234568E+07");
    EXPECT_EQ(GeneralText(0.00001f), "1E-05");
    EXPECT_EQ(GeneralText(-0.0f), "0");
    EXPECT_EQ(GeneralText(0.1 + 0.2), "0.3");
    EXPECT_EQ(GeneralText(1798291879123.456), "1798291879123.46");
}

TEST(NumberText, FixedTextRoundsHalvesAwayFromZero) {
    EXPECT_EQ(FixedText(2.5f, 0), "3");
    // The nearest float lies just below 1.005, so rounding its exact value would give 1.00.
    EXPECT_EQ(FixedText(1.005f, 2), "1.01");
    EXPECT_EQ(FixedText(-99.96, 1), "-100.0");
    EXPECT_EQ(FixedText(0.005f, 2), "0.01");
    // A value that rounds to zero loses its sign.
    EXPECT_EQ(FixedText(-0.0004, 2), "0.00");
    EXPECT_EQ(FixedText(1e10f, 1), "10000000000.0");
}

TEST(NumberText, ParsingTakesTheWholeTextOrNothing) {
    EXPECT_EQ(ParseInt(" +42 "), 42);
    EXPECT_EQ(ParseDouble("1.5E+03"), 1500.0);
    for (const char* text : {"", "4.2", "4x", "+-4", "2147483648"}) EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    EXPECT_EQ(ParseFloat("1,5"), std::nullopt);
}

}  // namespace
}  // namespace ringside
