#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text and back, the same in every locale.
namespace ringside {

/// At most 7 significant digits for a float and 15 for a double, without trailing zeros: "0.1", "1234.5". Values
/// below 0.0001 or with more whole digits than that take an exponent: "1E-05", "1.234568E+07". The values that are
/// not numbers read "NaN", "Infinity" and "-Infinity".
std::string GeneralText(float value);
std::string GeneralText(double value);

/// Exactly `decimals` digits after the point. The digits of GeneralText are rounded, halves away from zero, so
/// 2.5 gives "3" and 1.005 gives "1.01".
std::string FixedText(float value, int decimals);
std::string FixedText(double value, int decimals);

/// The double nearest to the float's seven significant digits: 0.1f becomes 0.1.
double DecimalValue(float value);

/// Each allows a sign and surrounding white space, and gives none for other text or a value out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// The text without white space at either end.
std::string_view Trimmed(std::string_view text);

}  // namespace ringside
